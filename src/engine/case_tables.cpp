#include "engine/case_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/lowered.h"

namespace {

// Fewer cases than this compare one by one as fast as a lookup.
constexpr size_t FEWEST_CASES = 3;
// Up to this many cases a lookup compares them one by one (see CaseTable).
constexpr size_t MOST_COMPARED = 8;
// Whole numbers go into a dense table while it has at most this many slots per case, plus a few.
constexpr double DENSE_SLOTS_PER_CASE = 4;
constexpr double DENSE_SLACK = 16;

// The table operation for a chain of case branches of a kind; oROUTINE for another kind.
OperationKind table_of(OperationKind case_branch) {
    switch (case_branch) {
        case oCASE_BRANCH: return oCASE_TABLE;
        case oCASE_BRANCH_TEXT: return oCASE_TABLE_TEXT;
        case oBRANCH_UNLESS_EQUAL: return oSWITCH_TABLE;  // of a kept switch, with its value in place 2
        case oBRANCH_UNLESS_TEXTS: return oSWITCH_TABLE_TEXT;
        default: return oROUTINE;
    }
}

bool compares_texts(OperationKind case_branch) { return case_branch == oCASE_BRANCH_TEXT || case_branch == oBRANCH_UNLESS_TEXTS; }

bool same_place(const Operation& a, const Operation& b, int place) { return a.at[place] == b.at[place] && a.base[place] == b.base[place]; }

void fill_numbers(CaseTable& table, const std::vector<std::pair<double, int>>& cases) {
    if (cases.size() <= MOST_COMPARED) {
        table.few = cases;
        return;
    }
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
    for (const auto& [case_text, target] : few_texts) {
        if (case_text == value) return target;
    }
    if (texts.empty()) return otherwise;
    auto found = texts.find(value);
    return found == texts.end() ? otherwise : found->second;
}

void find_case_tables(std::vector<Operation>& operations, const std::vector<bool>& constant_case,
                      std::vector<CaseTable>& tables) {
    std::vector<bool> in_chain(operations.size(), false);
    for (size_t head = 0; head < operations.size(); ++head) {
        OperationKind kind = operations[head].kind;
        if (table_of(kind) == oROUTINE || in_chain[head] || !constant_case[head]) continue;
        // The cases a value that matches none of them passes, one after the other, all of one switch.
        std::vector<size_t> chain;
        size_t at = head;
        while (operations[at].kind == kind && constant_case[at] && !in_chain[at] && same_place(operations[at], operations[head], 2)) {
            chain.push_back(at);
            in_chain[at] = true;
            at = static_cast<size_t>(operations[at].target);
        }
        if (chain.size() < FEWEST_CASES) continue;
        CaseTable table;
        table.otherwise = operations[chain.back()].target;
        if (compares_texts(kind)) {
            for (size_t c : chain) {
                const auto* value = reinterpret_cast<const std::string*>(operations[c].at[1]);
                // The first case of a value is the one that matches it.
                if (chain.size() <= MOST_COMPARED) table.few_texts.emplace_back(*value, static_cast<int>(c) + 1);
                else table.texts.emplace(*value, static_cast<int>(c) + 1);
            }
        } else {
            std::vector<std::pair<double, int>> cases;
            for (size_t c : chain) cases.emplace_back(*reinterpret_cast<const double*>(operations[c].at[1]), static_cast<int>(c) + 1);
            fill_numbers(table, cases);
        }
        operations[head].kind = table_of(kind);
        operations[head].small = static_cast<std::int32_t>(tables.size());
        tables.push_back(std::move(table));
    }
}
