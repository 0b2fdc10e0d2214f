// Builds the norms database from schema.sql and the CSV files of one or more folders.
// Used by the build (data/norms into normen.db) and by hand for test fixtures.

#include <cstdio>
#include <cstring>
#include <exception>

#include "norms/norms_builder.h"

int main(int argc, char** argv) {
    tolvane::TNormenBouw bouw;
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "--fixture") == 0) {
        bouw.Fixture = true;
        ++i;
    }
    if (argc - i < 3) {
        std::fprintf(stderr, "Gebruik: normen-bouw [--fixture] SCHEMA.sql DOEL.db CSV-MAP...\n");
        return 2;
    }
    bouw.Schema = argv[i++];
    bouw.Doel = argv[i++];
    for (; i < argc; ++i) bouw.CsvMappen.emplace_back(argv[i]);
    try {
        tolvane::BouwNormenDb(bouw);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "normen-bouw: %s\n", e.what());
        return 1;
    }
    return 0;
}
