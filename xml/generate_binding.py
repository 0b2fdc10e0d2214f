#!/usr/bin/env python3
"""Turns the description of one XML document version into its typed binding.

Writes NAME.h (one thin view class per element type, list aliases, the root getter), NAME.cpp
(the description as data: types, children in order and their kinds) and NAME.xsd (for checking
fixtures and written documents; never used to refuse input).

Description format, one statement per line, '#' starts a comment:

    document ROOT              root tag; the type of the same name is the root's type
    namespace NAME             C++ namespace inside tolvane::xml
    header TAG                 (optional) header element that names the document's family
    output                     a document the system writes: list items are added behind
                               everything the parent holds, and a new document gets an XML
                               declaration (input documents add an item after the last item)
    unordered                  every type of the document is order-free
    include FILE               lines of another description (relative to this file)
    type NAME [like OTHER] [unordered]
                               an element type; 'like' starts it with OTHER's children;
                               'unordered' lets the children stand in any order and number
                               (an unbounded choice in the XSD)
      TAG... : KIND [required] children in schema order; KIND is text, int, bool, a type
                               name (complex child) or a type name with [] (repeated child);
                               'required': always present (a repeated child at least once),
                               else the child may be left out
      group                    the lines up to 'end' are present together or not at all: the
                               required ones among them are required once one of them stands
      choice                   at most one of the lines up to 'end' (alternatives, none
                               'required'); 'choice required': exactly one
      end                      closes the innermost group or choice
    type NAME texts ITEM       a text collection: the element holds only ITEM elements
                               with a text each
    type NAME open             an element without typed children: children are set by name

A TAG may hold ranges: bas{1..5} stands for bas1 .. bas5. Only types reachable from the root
are generated, so an included file may declare blocks that one document does not use.
'required', groups and choices shape only the XSD, and only of types whose order counts (an
order-free type accepts its children in any number).
Standard library only.
"""

import argparse
import os
import re
import sys

SIMPLE = {"text": "Tekst", "int": "Integer", "bool": "Boolean"}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern
false float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr
operator or or_eq private protected public register reinterpret_cast requires return short signed
sizeof static static_assert static_cast struct switch template this thread_local throw true try
typedef typeid typename union unsigned using virtual void volatile wchar_t while xor xor_eq
""".split())
# Members of the runtime's Element, which a generated accessor must not hide.
RUNTIME_NAMES = {"Element", "Knoop", "IsNul", "NodeName", "Text", "NodeValue", "Kind", "LeesTekst", "KijkTekst",
                 "LeesInteger", "LeesBoolean", "ZetTekst", "ZetInteger", "ZetBoolean"}


class DescriptionError(Exception):
    pass


class Child:
    def __init__(self, tag, kind, type_name, where, required=False):
        self.tag = tag            # element tag
        self.kind = kind          # Tekst, Integer, Boolean, Kind, Herhaald
        self.type_name = type_name  # element type of a complex or repeated child
        self.where = where
        self.required = required  # minOccurs 1 in the XSD


class Group:
    """A group (present together or not at all) or a choice (one of its lines) of a type."""

    def __init__(self, form, required, where):
        self.form = form          # group or choice
        self.required = required
        self.where = where
        self.items = []           # Child and Group, in schema order


class ElementType:
    def __init__(self, name, like, where):
        self.name = name
        self.like = like
        self.where = where
        self.own = []             # children written under the type itself
        self.children = []        # resolved, 'like' children first
        self.tree = []            # own children with their groups and choices (Child, Group)
        self.structure = False    # 'required', a group or a choice among its own lines
        self.form = "elements"    # elements, texts (text collection) or open
        self.item = None          # item tag of a text collection
        self.unordered = False


class Description:
    def __init__(self):
        self.root = None
        self.namespace = None
        self.header = None
        self.output = False
        self.unordered = False
        self.types = {}
        self.order = []           # type names in the order they were declared


def expand(token, where):
    m = RANGE.search(token)
    if not m:
        return [token]
    lo, hi = int(m.group(1)), int(m.group(2))
    if lo > hi:
        raise DescriptionError(f"{where}: empty range in {token}")
    result = []
    for i in range(lo, hi + 1):
        result.extend(expand(token[:m.start()] + str(i) + token[m.end():], where))
    return result


def parse(path, desc=None, seen=None):
    desc = desc or Description()
    seen = seen if seen is not None else set()
    path = os.path.abspath(path)
    if path in seen:
        raise DescriptionError(f"{path}: included twice")
    seen.add(path)
    current = None
    open_groups = []              # groups and choices of the current type not yet closed

    def close_type(where):
        if open_groups:
            raise DescriptionError(f"{where}: {open_groups[-1].form} of {open_groups[-1].where} without 'end'")

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{path}:{number}"
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            head = words[0]
            if head in ("group", "choice", "end") and ":" not in line:
                if current is None or current.form != "elements":
                    raise DescriptionError(f"{where}: '{head}' outside a type with element lines")
                if head == "end":
                    if len(words) != 1 or not open_groups:
                        raise DescriptionError(f"{where}: 'end' without a group or choice")
                    group = open_groups.pop()
                    if not group.items:
                        raise DescriptionError(f"{group.where}: empty {group.form}")
                    if group.form == "group" and not any(
                            getattr(item, "required", False) or isinstance(item, Group) and item.required
                            for item in group.items):
                        raise DescriptionError(f"{group.where}: a group without a required line is no group")
                    continue
                if words[1:] not in ([], ["required"]) or (head == "group" and len(words) != 1):
                    raise DescriptionError(f"{where}: expected 'group', 'choice' or 'choice required'")
                if open_groups and open_groups[-1].form == "choice":
                    raise DescriptionError(f"{where}: a choice holds element lines only")
                group = Group(head, len(words) == 2, where)
                (open_groups[-1].items if open_groups else current.tree).append(group)
                open_groups.append(group)
                current.structure = True
                continue
            if head in ("document", "namespace", "header", "output", "unordered", "include", "type"):
                close_type(where)
            if head in ("document", "namespace", "header"):
                if len(words) != 2 or not IDENT.match(words[1]):
                    raise DescriptionError(f"{where}: expected '{head} NAME'")
                if getattr(desc, "root" if head == "document" else head) is not None:
                    raise DescriptionError(f"{where}: {head} given twice")
                setattr(desc, "root" if head == "document" else head, words[1])
                current = None
            elif head in ("output", "unordered"):
                if len(words) != 1:
                    raise DescriptionError(f"{where}: expected '{head}' alone")
                setattr(desc, head, True)
                current = None
            elif head == "include":
                if len(words) != 2:
                    raise DescriptionError(f"{where}: expected 'include FILE'")
                parse(os.path.join(os.path.dirname(path), words[1]), desc, seen)
                current = None
            elif head == "type":
                if len(words) < 2 or not IDENT.match(words[1]):
                    raise DescriptionError(f"{where}: expected 'type NAME ...'")
                name = words[1]
                if name in desc.types:
                    raise DescriptionError(f"{where}: type {name} declared twice "
                                           f"(first at {desc.types[name].where})")
                rest = words[2:]
                unordered = bool(rest) and rest[-1] == "unordered"
                if unordered:
                    rest = rest[:-1]
                like, form, item = None, "elements", None
                if len(rest) == 2 and rest[0] == "like" and IDENT.match(rest[1]):
                    like = rest[1]
                elif len(rest) == 2 and rest[0] == "texts" and IDENT.match(rest[1]) and not unordered:
                    form, item = "texts", rest[1]
                elif rest == ["open"] and not unordered:
                    form = "open"
                elif rest:
                    raise DescriptionError(f"{where}: expected 'type NAME [like OTHER] [unordered]', "
                                           f"'type NAME texts ITEM' or 'type NAME open'")
                current = ElementType(name, like, where)
                current.form, current.item, current.unordered = form, item, unordered
                desc.types[name] = current
                desc.order.append(name)
            else:
                if current is None:
                    raise DescriptionError(f"{where}: element line outside a type")
                if current.form != "elements":
                    raise DescriptionError(f"{where}: a {current.form} type has no element lines")
                if ":" not in line:
                    raise DescriptionError(f"{where}: expected 'TAG... : KIND'")
                tags_part, kind = (s.strip() for s in line.rsplit(":", 1))
                tokens = tags_part.split()
                kind_words = kind.split()
                required = len(kind_words) == 2 and kind_words[1] == "required"
                if required:
                    kind = kind_words[0]
                    if open_groups and open_groups[-1].form == "choice":
                        raise DescriptionError(f"{where}: an alternative of a choice is not 'required' on its own")
                if not tokens or not kind or len(kind.split()) != 1:
                    raise DescriptionError(f"{where}: expected 'TAG... : KIND [required]'")
                if kind in SIMPLE:
                    k, type_name = SIMPLE[kind], None
                elif kind.endswith("[]") and IDENT.match(kind[:-2]):
                    k, type_name = "Herhaald", kind[:-2]
                elif IDENT.match(kind):
                    k, type_name = "Kind", kind
                else:
                    raise DescriptionError(f"{where}: unknown kind {kind}")
                for token in tokens:
                    for tag in expand(token, where):
                        if not IDENT.match(tag):
                            raise DescriptionError(f"{where}: invalid element tag {tag}")
                        child = Child(tag, k, type_name, where, required)
                        current.own.append(child)
                        (open_groups[-1].items if open_groups else current.tree).append(child)
                if required:
                    current.structure = True
    close_type(f"{path}: end of file")
    return desc


def resolve(desc):
    for what in ("root", "namespace"):
        if getattr(desc, what) is None:
            raise DescriptionError(f"description without '{'document' if what == 'root' else what}'")
    if desc.root not in desc.types:
        raise DescriptionError(f"no type for the root element {desc.root}")

    def children_of(t, trail):
        if t.children:
            return t.children
        result = []
        if t.like:
            if t.like not in desc.types:
                raise DescriptionError(f"{t.where}: unknown type {t.like}")
            if t.like in trail:
                raise DescriptionError(f"{t.where}: 'like' loop through {t.like}")
            result.extend(children_of(desc.types[t.like], trail | {t.name}))
        result.extend(t.own)
        t.children = result
        return result

    for t in desc.types.values():
        children_of(t, {t.name})
        tags = {}
        for c in t.children:
            if c.tag in tags:
                raise DescriptionError(f"{c.where}: element {c.tag} twice in type {t.name}")
            tags[c.tag] = c
            if c.type_name is not None and c.type_name not in desc.types:
                raise DescriptionError(f"{c.where}: unknown type {c.type_name}")
        if t.like and desc.types.get(t.like) and desc.types[t.like].form != "elements":
            raise DescriptionError(f"{t.where}: 'like' needs a type with element lines")
        t.unordered = t.unordered or desc.unordered
    for t in desc.types.values():
        if t.unordered and (t.structure or any(desc.types[b].structure for b in bases(desc, t))):
            raise DescriptionError(f"{t.where}: 'required', groups and choices need a type whose order counts")


def bases(desc, t):
    """The types whose children a type starts with through 'like', nearest first."""
    result = []
    while t.like:
        t = desc.types[t.like]
        result.append(t.name)
    return result


def particle_tree(desc, t):
    """A type's children with their groups and choices, the 'like' types' children first."""
    tree = []
    for b in reversed(bases(desc, t)):
        tree.extend(desc.types[b].tree)
    return tree + t.tree


def emit_order(desc):
    """Types with the ones they use first, so every class is complete where it is used."""
    order, state = [], {}

    def visit(name, trail):
        if state.get(name) == "done":
            return
        if state.get(name) == "busy":
            raise DescriptionError(f"type {name} contains itself ({' > '.join(trail + [name])})")
        state[name] = "busy"
        t = desc.types[name]
        if t.like and not t.own:
            visit(t.like, trail + [name])
        for c in t.children:
            if c.type_name:
                visit(c.type_name, trail + [name])
        state[name] = "done"
        order.append(name)

    visit(desc.root, [])
    return order


def method_name(tag):
    return tag + "_" if tag in CPP_KEYWORDS or tag in RUNTIME_NAMES else tag


def cls(name):
    return f"TXML{name}Type"


def repeated_types(desc):
    return {c.type_name for t in desc.types.values() for c in t.children if c.kind == "Herhaald"}


def header_text(desc, order, source):
    out = [f"#pragma once",
           f"// Generated from {source} by xml/generate_binding.py; do not edit.",
           f"// Typed views of the document {desc.root}: one class per element type, getters in",
           f"// schema order, then setters of the text, Integer and Boolean elements.",
           "",
           '#include <cstdint>',
           '#include <string>',
           '#include <string_view>',
           "",
           '#include "xml/binding.h"',
           '#include "xml/document.h"',
           "",
           f"namespace tolvane::xml::{desc.namespace} {{",
           ""]
    lists = repeated_types(desc)
    adding = "Toevoegen::AchterAan" if desc.output else "Toevoegen::NaLaatsteItem"
    for name in order:
        t = desc.types[name]
        c = cls(name)
        if t.form == "texts":
            out += [f"class {c} : public TekstLijst {{",
                    "public:",
                    f'    explicit {c}(RuweKnoop knoop = nullptr) : TekstLijst(knoop, "{t.item}", {adding}) {{}}',
                    "};"]
        elif t.form == "open":
            out += [f"class {c} : public OpenElement {{", "public:", "    using OpenElement::OpenElement;", "};"]
        elif t.like and not t.own:
            base = cls(t.like)
            out += [f"class {c} : public {base} {{",
                    "public:",
                    f"    using {base}::{base};",
                    "};"]
        else:
            out += [f"class {c} : public Element {{", "public:", "    using Element::Element;"]
            for ch in t.children:
                m, tag = method_name(ch.tag), ch.tag
                if ch.kind == "Tekst":
                    out.append(f'    std::string {m}() const {{ return LeesTekst("{tag}"); }}')
                elif ch.kind == "Integer":
                    out.append(f'    std::int32_t {m}() const {{ return LeesInteger("{tag}"); }}')
                elif ch.kind == "Boolean":
                    out.append(f'    bool {m}() const {{ return LeesBoolean("{tag}"); }}')
                elif ch.kind == "Kind":
                    k = cls(ch.type_name)
                    out.append(f'    {k} {m}() const {{ return {k}(Kind("{tag}")); }}')
                else:
                    k = cls(ch.type_name) + "List"
                    out.append(f'    {k} {m}() const {{ return {k}(Knoop(), "{tag}", {adding}); }}')
            for ch in t.children:
                tag = ch.tag
                if ch.kind == "Tekst":
                    out.append(f'    void Set_{tag}(std::string_view w) const {{ ZetTekst("{tag}", w); }}')
                elif ch.kind == "Integer":
                    out.append(f'    void Set_{tag}(std::int32_t w) const {{ ZetInteger("{tag}", w); }}')
                elif ch.kind == "Boolean":
                    out.append(f'    void Set_{tag}(bool w) const {{ ZetBoolean("{tag}", w); }}')
            out.append("};")
        out.append(f"using I{c[1:]} = {c};")
        if name in lists:
            out += [f"using {c}List = Lijst<{c}>;", f"using I{c[1:]}List = {c}List;"]
        out.append("")
    declaration = ", true" if desc.output else ""
    out += [f"// The typed root; a root element of another name fails with \"Interface not supported\".",
            f"inline {cls(desc.root)} Get{desc.root}(Document& doc) {{",
            f'    return {cls(desc.root)}(WortelElement(doc, "{desc.root}"{declaration}));',
            "}",
            "",
            "// The description itself: types, children in order, kinds.",
            "const DocumentInfo& Beschrijving();",
            "",
            f"}}  // namespace tolvane::xml::{desc.namespace}",
            ""]
    return "\n".join(out)


def cpp_text(text):
    return f'"{text}"' if text is not None else "nullptr"


def source_text(desc, order, header_name, name, source):
    out = [f"// Generated from {source} by xml/generate_binding.py; do not edit.",
           "",
           f'#include "xml/{header_name}"',
           "",
           f"namespace tolvane::xml::{desc.namespace} {{",
           "",
           "namespace {",
           ""]
    names = sorted(order)
    for i, type_name in enumerate(names):
        t = desc.types[type_name]
        if not t.children:
            continue
        out.append(f"constexpr ElementInfo kType{i}[] = {{")
        for ch in t.children:
            out.append(f'    {{"{ch.tag}", Soort::{ch.kind}, {cpp_text(ch.type_name)}}},')
        out.append("};")
    out.append("")
    out.append("constexpr TypeInfo kTypen[] = {")
    for i, type_name in enumerate(names):
        t = desc.types[type_name]
        span = f"kType{i}" if t.children else "{}"
        vorm = {"elements": "Elementen", "texts": "Teksten", "open": "Open"}[t.form]
        out.append(f'    {{"{type_name}", {span}, TypeVorm::{vorm}, {cpp_text(t.item)}, '
                   f'{"true" if t.unordered else "false"}}},')
    out += ["};",
            "",
            "}  // namespace",
            "",
            "const DocumentInfo& Beschrijving() {",
            f'    static constexpr DocumentInfo info{{"{desc.root}", {cpp_text(desc.header)}, kTypen, "{name}", '
            f'{"true" if desc.output else "false"}}};',
            "    return info;",
            "}",
            "",
            f"}}  // namespace tolvane::xml::{desc.namespace}",
            ""]
    return "\n".join(out)


XS_TYPE = {"Tekst": "xs:string", "Integer": "xs:int", "Boolean": "Boolean"}


def xsd_element(ch, indent, least, many):
    xs_type = XS_TYPE.get(ch.kind, f"{ch.type_name}Type")
    return f'{indent}<xs:element name="{ch.tag}" type="{xs_type}"{least}{many}/>'


def xsd_particles(items, indent, in_choice):
    """The particles of an ordered type: an element may be left out unless required; a group is
    an optional sequence, a choice an optional choice unless required."""
    out = []
    for item in items:
        if isinstance(item, Group):
            tag = "xs:sequence" if item.form == "group" else "xs:choice"
            least = "" if item.required else ' minOccurs="0"'
            out.append(f"{indent}<{tag}{least}>")
            out.extend(xsd_particles(item.items, indent + "  ", item.form == "choice"))
            out.append(f"{indent}</{tag}>")
        else:
            # An alternative of a choice stands once when chosen (the choice says whether one must be).
            least = "" if item.required or in_choice else ' minOccurs="0"'
            many = ' maxOccurs="unbounded"' if item.kind == "Herhaald" else ""
            out.append(xsd_element(item, indent, least, many))
    return out


def xsd_text(desc, order, source):
    # Booleans as the binding reads them: true and false in any letter case, or a number.
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- Generated from {os.path.basename(source)}; for checking documents, never for refusing input. -->",
           '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">',
           f'  <xs:element name="{desc.root}" type="{desc.root}Type"/>',
           '  <xs:simpleType name="Boolean">',
           '    <xs:restriction base="xs:string">',
           r'      <xs:pattern value="\s*([Tt][Rr][Uu][Ee]|[Ff][Aa][Ll][Ss][Ee]|[+\-]?[0-9]+([.,][0-9]*)?)\s*"/>',
           '    </xs:restriction>',
           '  </xs:simpleType>']
    for name in order:
        t = desc.types[name]
        out.append(f'  <xs:complexType name="{name}Type">')
        if t.form == "texts":
            out += ["    <xs:sequence>",
                    f'      <xs:element name="{t.item}" type="xs:string" minOccurs="0" maxOccurs="unbounded"/>',
                    "    </xs:sequence>"]
        elif t.form == "open":
            # Children named by the writer (dump columns), each holding a text.
            out += ["    <xs:sequence>",
                    '      <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>',
                    "    </xs:sequence>"]
        elif t.unordered:
            # An order-free type: any of its children, in any order and number.
            out.append('    <xs:choice minOccurs="0" maxOccurs="unbounded">')
            for ch in t.children:
                out.append(xsd_element(ch, "      ", "", ""))
            out.append("    </xs:choice>")
        else:
            out.append("    <xs:sequence>")
            out.extend(xsd_particles(particle_tree(desc, t), "      ", False))
            out.append("    </xs:sequence>")
        out.append("  </xs:complexType>")
    out.append("</xs:schema>")
    out.append("")
    return "\n".join(out)


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("description")
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--name", help="base name of the generated files (default: the description's)")
    ap.add_argument("--source-name", help="name of the description as written in the generated files")
    args = ap.parse_args()
    name = args.name or os.path.splitext(os.path.basename(args.description))[0]
    source = args.source_name or os.path.basename(args.description)
    try:
        desc = parse(args.description)
        resolve(desc)
        order = emit_order(desc)
    except (DescriptionError, OSError) as e:
        print(f"generate_binding: {e}", file=sys.stderr)
        return 1
    os.makedirs(args.out_dir, exist_ok=True)
    write(os.path.join(args.out_dir, name + ".h"), header_text(desc, order, source))
    write(os.path.join(args.out_dir, name + ".cpp"), source_text(desc, order, name + ".h", name, source))
    write(os.path.join(args.out_dir, name + ".xsd"), xsd_text(desc, order, source))
    return 0


if __name__ == "__main__":
    sys.exit(main())
