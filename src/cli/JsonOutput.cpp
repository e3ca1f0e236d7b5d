#include "JsonOutput.h"

#include "OutputRecord.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace vantrel {

namespace {

// Members in the order they are documented, not sorted by name.
using TJson = nlohmann::ordered_json;

TJson PlaceJson(const TCellPlace& place)
{
    return TJson::array({place.Row, place.Column});
}

struct TValueJson {
    TJson operator()(bool truth) const { return truth; }
    TJson operator()(std::int64_t number) const { return number; }
    TJson operator()(const std::string& text) const { return text; }
    TJson operator()(const TDecimalText& number) const { return std::strtod(number.Text.c_str(), nullptr); }
    TJson operator()(const TCellPlace& place) const { return PlaceJson(place); }
};

TJson PlacesJson(const std::vector<TCellPlace>& places)
{
    TJson list = TJson::array();
    for (const TCellPlace& place : places)
        list.push_back(PlaceJson(place));
    return list;
}

} // namespace

std::string TJsonOutput::Write(const TOutputRecord& record) const
{
    TJson object = TJson::object();
    for (const TOutputMember& member : record.Members)
        object[std::string(member.Name)] = std::visit(TValueJson{}, member.Value);
    object["path"] = PlacesJson(record.Path);
    if (record.Trace.Traced) {
        std::vector<TCellPlace> expanded;
        expanded.reserve(record.Trace.Expansions.size());
        for (const TExpansion& expansion : record.Trace.Expansions)
            expanded.push_back(expansion.Place);
        object["expansions"] = PlacesJson(expanded);
    }
    // A map's name is bytes from a file: invalid UTF-8 is replaced, not fatal.
    return object.dump(-1, ' ', false, TJson::error_handler_t::replace) + "\n";
}

} // namespace vantrel
