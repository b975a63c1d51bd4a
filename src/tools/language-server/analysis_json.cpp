// The analysis as JSON: the child process hands it to the server in this form.
#include "analysis.h"

namespace {

using nlohmann::json;

// An array of line, then column. No keys travel with it, so position_of has to read the two in
// this order.
json position_json(Position p) { return {p.line, p.column}; }
Position position_of(const json& in) { return {in.at(0).get<int>(), in.at(1).get<int>()}; }
// Two arrays, such as [[2, 4], [2, 9]]. An initializer list becomes a JSON object only when each
// element is a pair led by a string; these are led by numbers, so the result is an array.
json range_json(const Range& r) { return {position_json(r.start), position_json(r.end)}; }
Range range_of(const json& in) { return {position_of(in.at(0)), position_of(in.at(1))}; }

}  // namespace

// Enums travel as their numbers and a reference as an index into definitions, so the arrays must
// keep the order of the vectors.
void to_json(nlohmann::json& out, const Analysis& analysis) {
    json findings = json::array(), definitions = json::array(), references = json::array();
    for (const Finding& f : analysis.findings)
        findings.push_back({{"range", range_json(f.range)}, {"severity", static_cast<int>(f.severity)}, {"text", f.text}});
    for (const Definition& d : analysis.definitions)
        definitions.push_back({{"kind", d.kind}, {"name", d.name}, {"detail", d.detail}, {"file", d.file},
                               {"name_range", range_json(d.name_range)}, {"whole", range_json(d.whole)}});
    for (const Reference& r : analysis.references)
        references.push_back({{"range", range_json(r.range)}, {"definition", r.definition}});
    out = {{"findings", findings}, {"definitions", definitions}, {"references", references},
           {"indent_levels", analysis.indent_levels}};
}

// Mirrors to_json key by key. The loops append, so analysis must come in empty. A missing key or a
// wrong type throws a json exception, which analyse_isolated turns into a failed analysis.
void from_json(const nlohmann::json& in, Analysis& analysis) {
    for (const json& f : in.at("findings"))
        analysis.findings.push_back({range_of(f.at("range")), static_cast<Severity>(f.at("severity").get<int>()),
                                     f.at("text").get<std::string>()});
    for (const json& d : in.at("definitions"))
        analysis.definitions.push_back({static_cast<Definition::Kind>(d.at("kind").get<int>()), d.at("name").get<std::string>(),
                                        d.at("detail").get<std::string>(), d.at("file").get<std::string>(),
                                        range_of(d.at("name_range")), range_of(d.at("whole"))});
    for (const json& r : in.at("references"))
        analysis.references.push_back({range_of(r.at("range")), r.at("definition").get<std::size_t>()});
    analysis.indent_levels = in.at("indent_levels").get<std::vector<int>>();
}
