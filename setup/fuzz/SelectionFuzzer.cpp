// libFuzzer target: the space and selection rules of the components and destination pages fed
// from a fuzzed Setup.txt. The first byte chooses the setup type, the next four which rows are
// ticked; the rest is the script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GroupRows.h"
#include "SScript.h"
#include "SpaceFigures.h"

using namespace setup;

namespace {

void Require(bool holds) {
    // Aborting makes libFuzzer record the input as a crash.
    if (!holds) abort();
}

bool EndsInMegabytes(const std::string& text) {
    return text.size() > 3 && text.compare(text.size() - 3, 3, " MB") == 0 &&
           text.find('-') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first five bytes are the setup type and the tick bits.
    if (size < 5) return 0;
    const auto type = static_cast<SetupType>(data[0] % 4);
    uint32_t tickBits = 0;
    std::memcpy(&tickBits, data + 1, 4);
    TScript script;
    script.SetErrorSink([](const std::string&) {});
    script.LoadText(std::string(reinterpret_cast<const char*>(data + 5), size - 5));

    const bool hasType = script.HasPage("SetupType");
    const bool hasCustom = script.HasPage("Custom");
    std::vector<TGroupRow> rows;
    std::vector<bool> ticked;
    size_t total = SetupTypeName(type).size();
    for (const TScriptGroup& group : script.Groups()) {
        TGroupRow row = ParseGroupRow(group.data);
        total += GroupDescriptionText(row).size();
        // A row is ticked when it starts checked or its bit is set; row 33 reuses bit 1.
        ticked.push_back(RowCheckedAtStart(row, hasType, hasCustom) ||
                         ((tickBits >> (rows.size() % 32)) & 1u));
        rows.push_back(std::move(row));
    }
    const std::vector<bool> selected = SelectedRows(rows, type, ticked);
    Require(selected.size() == rows.size());
    const std::string mask = SelectionMask(selected);
    // The mask holds one digit per row, and every digit is 0 or 1.
    Require(mask.size() == rows.size() && mask.find_first_not_of("01") == std::string::npos);
    const std::string names = SelectedGroupNames(rows, selected);
    // Joined names are empty or begin and end with a bar.
    Require(names.empty() || (names.front() == '|' && names.back() == '|'));
    // With no setup type every row must come out selected.
    if (type == SetupType::None) Require(mask.find('0') == std::string::npos);
    // Six combinations of row scope and unit, each of whose figures must end in " MB" with no
    // minus sign.
    for (bool allRows : {false, true}) {
        for (SizeUnit unit : {SizeUnit::Bytes, SizeUnit::KB, SizeUnit::MB}) {
            const std::string figure = SpaceFigureText(RequiredSize(rows, selected, allRows, unit));
            Require(EndsInMegabytes(figure));
            total += figure.size();
        }
    }
    total += static_cast<size_t>(ProgressTotal(rows, selected));
    long long freeBytes = 0;
    // The same four bytes are reused as a free-space figure; a value of 1 becomes 4096 bytes.
    std::memcpy(&freeBytes, data + 1, 4);
    Require(EndsInMegabytes(SpaceFigureText(FreeMegabytes(freeBytes * 4096))));
    return total == SIZE_MAX ? 1 : 0;
}
