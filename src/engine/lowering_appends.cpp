// A text built up piece by piece, `t$ = t$ + a$ + str$(i) + "x"`, is a chain of concatenations:
// the first copies t$ into a step place and appends to it, the last copies the step place back
// into t$. In a loop that is two copies of the whole text per pass, so building a long text this
// way costs the square of its length. Where nothing in the chain can see t$ before the store, the
// chain appends to t$ itself instead.
#include "engine/lowering.h"

namespace lowering {

namespace {

// The longest stretch of operations looked through: an expression longer than this keeps its copies.
constexpr int LONGEST_CHAIN = 64;

bool is_plain_value_operation(OperationKind kind) {
    switch (kind) {
        case oMOVE: case oMOVE_TEXT: case oTAKE_TEXT:
        case oADD: case oSUBTRACT: case oMULTIPLY: case oNEGATE: case oMODULO:
        case oLESS: case oGREATER: case oLESS_EQUAL: case oGREATER_EQUAL: case oEQUAL: case oNOT_EQUAL:
        case oAND: case oOR: case oNOT: case oFUNCTION: case oLENGTH: case oCALL_FUNCTION:
        case oCONCAT: case oCOMPARE_TEXT:
        case oARRAY_READ: case oARRAY_READ_TEXT: case oARRAY_LEND_TEXT:  // an element is no string variable
            return true;
        default:
            // Anything that may call, jump or reach the stack could see the text early. (A report
            // of an error ends the run, so no program sees a text that an error cut short.)
            return false;
    }
}

}  // namespace

// Whether a place could be the string variable that `store` stores into at `into`. A variable
// found at its first run is named by its command, so two commands of one name are one variable;
// a frame slot cannot be told from such a variable by its spot.
static bool may_be_stored_variable(const Spot& spot, const Spot& into, const Command* store) {
    if (spot == into) return true;
    if (spot.where == Where::LAZY_TEXT) return spot.source()->name == store->name;
    return spot.where == Where::SLOT_TEXT && into.where != Where::SLOT_TEXT;
}

static bool is_stored_variable(const Spot& spot, const Spot& into, const Command* store) {
    if (spot == into) return true;
    return spot.where == Where::LAZY_TEXT && into.where == Where::LAZY_TEXT && spot.source()->name == store->name;
}

void Lowering::append_in_place(int last, const Spot& into, const Command* store) {
    if (op(last).kind != oCONCAT) return;
    const Spot chained = spot_at(last, 1);
    if (chained.where != Where::STEP_TEXT) return;
    auto sees_variable = [&](int index) {
        for (int i = 0; i < PLACES; ++i) {
            if (may_be_stored_variable(spot_at(index, i), into, store)) return true;
        }
        const Operation& operation = op(index);
        for (int i = 0; i < side_count_[static_cast<size_t>(index)]; ++i) {
            auto side = static_cast<size_t>(operation.extra + i);
            if (may_be_stored_variable({side_wheres_[side], program_.places[side].at}, into, store)) return true;
        }
        return false;
    };
    if (may_be_stored_variable(spot_at(last, 2), into, store)) return;
    // Walk back over the chain's links (concatenations into the step place that continue it) and
    // what computes their right operands, to the link that starts from the variable.
    std::vector<int> links;
    for (int index = last - 1; index >= 0 && last - index <= LONGEST_CHAIN; --index) {
        bool into_chained = spot_at(index, 0) == chained;
        if (op(index).kind == oCONCAT && into_chained && is_stored_variable(spot_at(index, 1), into, store)) {
            // The first link: its right operand is read before anything is appended.
            place(index, 0, into);
            for (int link : links) {
                place(link, 0, into);
                place(link, 1, into);
            }
            place(last, 1, into);
            return;
        }
        if (!is_plain_value_operation(op(index).kind) || sees_variable(index)) return;
        if (into_chained) {
            if (op(index).kind != oCONCAT || spot_at(index, 1) != chained) return;
            links.push_back(index);
        }
    }
}

}  // namespace lowering
