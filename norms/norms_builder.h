#pragma once
// Builds the norms database from its text form: the schema (one SQL file) and one CSV file per
// table (named <table>.csv, UTF-8, RFC 4180, header row with column names, empty field = NULL).
// The build and the tests use the same routine; a failure raises EFout naming file and line.

#include <string>
#include <vector>

namespace tolvane {

struct TNormenBouw {
    std::string Schema;                  // the SQL file with the tables
    std::vector<std::string> CsvMappen;  // folders with <table>.csv; a later folder's file replaces an earlier one's
    std::string Doel;                    // the database file to write (replaced when it exists)
    // A test fixture: tables without a CSV stay empty, columns a CSV lacks stay NULL, and NOT NULL,
    // UNIQUE and CHECK are left out, so that a fixture can hold the rows the readers must reject.
    // Column types still hold.
    bool Fixture = false;
};

void BouwNormenDb(const TNormenBouw& bouw);

}  // namespace tolvane
