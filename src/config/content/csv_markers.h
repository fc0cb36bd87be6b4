#pragma once

#include <string>
#include <utility>

namespace game {

// Labels of configuration classes and fields whose contents are filled from CSV tables when authoring.
// They carry names only; nothing reads them at run time.

// Names the CSV table of a class.
struct CsvAssetAttribute {
    explicit CsvAssetAttribute(std::string csvName) : CsvName(std::move(csvName)) {}
    std::string CsvName;
};

// Marks the field that holds a configuration object's table rows.
struct CsvRecordsAttribute {};

// Names the CSV column of a field.
struct CsvColumnAttribute {
    explicit CsvColumnAttribute(std::string column) : Column(std::move(column)) {}
    std::string Column;
};

// Marks a field the CSV import passes over.
struct CsvIgnoreAttribute {};

}  // namespace game
