// Table jumps for switches: a chain of cases that all compare with constants of one kind becomes
// one lookup of the switch's value, which goes straight to the body of the first case it matches,
// or to where the chain goes when none does (the default, or the end of the switch).
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Operation;

struct CaseTable {
    // A few cases are compared one by one, in their order: every compare is a branch that the
    // processor predicts and runs on past, where a target looked up must wait for the value.
    std::vector<std::pair<double, int>> few;
    std::vector<std::pair<std::string, int>> few_texts;
    // More numbers: whole numbers close together by their offset from `low`, others sorted.
    double low = 0;
    std::vector<int> dense;  // -1 where no case has that value
    std::vector<std::pair<double, int>> sorted;
    std::unordered_map<std::string, int> texts;
    int otherwise = -1;

    int target_of(double value) const {
        for (const auto& [case_value, target] : few) {
            if (case_value == value) return target;
        }
        if (dense.empty()) return target_of_sorted(value);
        double offset = value - low;
        // Anything out of range (not a number too) or with a fraction matches no case.
        if (!(offset >= 0 && offset < static_cast<double>(dense.size()))) return otherwise;
        auto index = static_cast<std::size_t>(offset);
        if (static_cast<double>(index) != offset) return otherwise;
        return dense[index] < 0 ? otherwise : dense[index];
    }
    int target_of(const std::string& value) const;

private:
    int target_of_sorted(double value) const;
};

// Turns the first case of every chain of at least a few cases into an oCASE_TABLE or
// oCASE_TABLE_TEXT (oSWITCH_TABLE or oSWITCH_TABLE_TEXT for a kept switch) with its table in
// `tables` (the index in its `small`). constant_case says, by operation, whether a case branch
// compares with a constant. The targets must be final.
void find_case_tables(std::vector<Operation>& operations, const std::vector<bool>& constant_case,
                      std::vector<CaseTable>& tables);
