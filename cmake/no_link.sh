#!/bin/sh
# Stands in for the link of a target that is compiled for its diagnostics only
# (cmake/check_only.cmake): an empty output, for what names it as a prerequisite; the link
# command that follows is not run.
exec touch "$1"
