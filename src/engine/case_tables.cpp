#include "engine/case_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/lowered.h"

namespace {

// Fewer cases than this compare one by one as fast as a lookup.
constexpr size_t FEWEST_CASES = 3;
// Whole numbers go into a dense table while it has at most this many slots per case, plus a few.
constexpr double DENSE_SLOTS_PER_CASE = 4;
constexpr double DENSE_SLACK = 16;

bool is_case_branch(OperationKind kind) { return kind == oCASE_BRANCH || kind == oCASE_BRANCH_TEXT; }

void fill_numbers(CaseTable& table, const std::vector<std::pair<double, int>>& cases) {
    double low = cases.front().first, high = low;
    bool whole = true;
    for (const auto& [value, body] : cases) {
        whole &= value == std::floor(value) && std::isfinite(value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    if (whole && high - low <= DENSE_SLOTS_PER_CASE * static_cast<double>(cases.size()) + DENSE_SLACK) {
        table.low = low;
        table.dense.assign(static_cast<size_t>(high - low) + 1, -1);
        // The first case of a value is the one that matches it.
        for (auto it = cases.rbegin(); it != cases.rend(); ++it) table.dense[static_cast<size_t>(it->first - low)] = it->second;
        return;
    }
    table.sorted = cases;
    std::stable_sort(table.sorted.begin(), table.sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Equal values stay in case order: the first is the one that matches.
    auto last = std::unique(table.sorted.begin(), table.sorted.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; });
    table.sorted.erase(last, table.sorted.end());
}

}  // namespace

int CaseTable::target_of_sorted(double value) const {
    auto found = std::lower_bound(sorted.begin(), sorted.end(), value,
                                  [](const std::pair<double, int>& entry, double v) { return entry.first < v; });
    return found != sorted.end() && found->first == value ? found->second : otherwise;
}

int CaseTable::target_of(const std::string& value) const {
    auto found = texts.find(value);
    return found == texts.end() ? otherwise : found->second;
}

void find_case_tables(std::vector<Operation>& operations, const std::vector<bool>& constant_case,
                      std::vector<CaseTable>& tables) {
    std::vector<bool> in_chain(operations.size(), false);
    for (size_t head = 0; head < operations.size(); ++head) {
        OperationKind kind = operations[head].kind;
        if (!is_case_branch(kind) || in_chain[head] || !constant_case[head]) continue;
        // The cases a value that matches none of them passes, one after the other.
        std::vector<size_t> chain;
        size_t at = head;
        while (operations[at].kind == kind && constant_case[at] && !in_chain[at]) {
            chain.push_back(at);
            in_chain[at] = true;
            at = static_cast<size_t>(operations[at].target);
        }
        if (chain.size() < FEWEST_CASES) continue;
        CaseTable table;
        table.otherwise = operations[chain.back()].target;
        if (kind == oCASE_BRANCH_TEXT) {
            for (size_t c : chain) {
                const auto* value = reinterpret_cast<const std::string*>(operations[c].at[1]);
                table.texts.emplace(*value, static_cast<int>(c) + 1);  // the first case of a value stays
            }
        } else {
            std::vector<std::pair<double, int>> cases;
            for (size_t c : chain) cases.emplace_back(*reinterpret_cast<const double*>(operations[c].at[1]), static_cast<int>(c) + 1);
            fill_numbers(table, cases);
        }
        operations[head].kind = kind == oCASE_BRANCH_TEXT ? oCASE_TABLE_TEXT : oCASE_TABLE;
        operations[head].small = static_cast<std::int32_t>(tables.size());
        tables.push_back(std::move(table));
    }
}
