/*
 * Turns SET_GROUP_DATA records into rows of the component list and derives figures from a
 * selection of them. A selection is a vector of bool parallel to the rows; SelectedRows builds one
 * from the setup type, and the mask, name list, required size and progress total each read it. A
 * selection shorter than the rows counts its missing rows as not selected.
 */
#include "GroupRows.h"

#include <climits>

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Bounds-checked, so a short selection vector never reads past its end.
bool IsSelected(const std::vector<bool>& selected, size_t row) {
    return row < selected.size() && selected[row];
}

// A size or count as written; one that is not a number or is negative adds nothing, so a
// mistyped record cannot shrink the total of the others.
long long Amount(const std::string& text) {
    const int value = DecimalOr(text, 0);
    // "-5" and "abc" both give 0; a value fits in int, so each row adds at most INT_MAX.
    return value < 0 ? 0 : value;
}

}  // namespace

TGroupRow ParseGroupRow(const std::string& record) {
    // Wrapping the record in "|" makes its first field index 0 like the others; a record with
    // fewer fields leaves the later ones as DelimItem returns them.
    const std::string list = "|" + record + "|";
    TGroupRow row;
    row.name = DelimItem(list, 0);
    row.sizeKb = DelimItem(list, 1);
    row.typical = DelimItem(list, 2);
    row.compact = DelimItem(list, 3);
    row.fileCount = DelimItem(list, 4);
    row.description = DelimItem(list, 5);
    row.checkedAtStart = DelimItem(list, 6) == "1";
    return row;
}

std::string GroupDescriptionText(const TGroupRow& row) {
    return ReplaceAll(row.description, "\\n", "\r\n");
}

bool RowCheckedAtStart(const TGroupRow& row, bool hasSetupTypePage, bool hasCustomPage) {
    // Without either page nobody can choose, so every group is installed.
    return row.checkedAtStart || (!hasSetupTypePage && !hasCustomPage);
}

std::string SetupTypeName(SetupType type) {
    switch (type) {
        case SetupType::Typical: return "Typical";
        case SetupType::Compact: return "Compact";
        case SetupType::Custom: return "Custom";
        case SetupType::None: break;
    }
    return "";
}

std::vector<bool> SelectedRows(const std::vector<TGroupRow>& rows, SetupType type,
                               const std::vector<bool>& ticked) {
    std::vector<bool> selected(rows.size(), false);
    for (size_t i = 0; i < rows.size(); ++i) {
        switch (type) {
            case SetupType::Typical: selected[i] = rows[i].typical == "1"; break;
            case SetupType::Compact: selected[i] = rows[i].compact == "1"; break;
            case SetupType::Custom: selected[i] = IsSelected(ticked, i); break;
            // With no setup type chosen every row is installed, matching RowCheckedAtStart when
            // neither page exists.
            case SetupType::None: selected[i] = true; break;
        }
    }
    return selected;
}

std::string SelectionMask(const std::vector<bool>& selected) {
    std::string mask;
    mask.reserve(selected.size());
    for (bool s : selected) mask += BoolDigit(s);
    return mask;
}

std::string SelectedGroupNames(const std::vector<TGroupRow>& rows,
                               const std::vector<bool>& selected) {
    std::string names;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsSelected(selected, i)) names += "|" + rows[i].name;
    }
    // Rows A, B, C with B and C selected give "|B|C|"; the trailing "|" closes the last name.
    return names.empty() ? "" : names + "|";
}

double RequiredSize(const std::vector<TGroupRow>& rows, const std::vector<bool>& selected,
                    bool allRows, SizeUnit unit) {
    double kilobytes = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (allRows || IsSelected(selected, i)) {
            // Summed in KB first: rows of 1500 and 548 give 2048 KB, which is 2097152 in bytes or
            // 2.0 in MB.
            kilobytes += static_cast<double>(Amount(rows[i].sizeKb));
        }
    }
    switch (unit) {
        case SizeUnit::Bytes: return kilobytes * 1024;
        case SizeUnit::MB: return kilobytes / 1024.0;
        case SizeUnit::KB: break;
    }
    return kilobytes;
}

int ProgressTotal(const std::vector<TGroupRow>& rows, const std::vector<bool>& selected) {
    long long total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsSelected(selected, i)) total += Amount(rows[i].fileCount);
        // Many large counts would overflow the int the progress bar takes.
        if (total >= INT_MAX) return INT_MAX;
    }
    return static_cast<int>(total);
}

}  // namespace setup
