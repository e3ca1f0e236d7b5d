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

// The member "expansions" as dump writes a list of places, written
// directly: a long trace would take many times its size as JSON values.
std::string ExpansionsMember(const std::vector<TExpansion>& expansions)
{
    std::string text = "\"expansions\":[";
    for (std::size_t i = 0; i < expansions.size(); ++i) {
        const TCellPlace& place = expansions[i].Place;
        text += i > 0 ? ",[" : "[";
        text += std::to_string(place.Row);
        text += ',';
        text += std::to_string(place.Column);
        text += ']';
    }
    text += ']';
    return text;
}

} // namespace

std::string TJsonOutput::Write(const TOutputRecord& record) const
{
    TJson object = TJson::object();
    for (const TOutputMember& member : record.Members)
        object[std::string(member.Name)] = std::visit(TValueJson{}, member.Value);
    object["path"] = PlacesJson(record.Path);
    // A map's name is bytes from a file: invalid UTF-8 is replaced, not fatal.
    std::string text = object.dump(-1, ' ', false, TJson::error_handler_t::replace);
    if (record.Trace.Traced) {
        text.pop_back(); // the object's closing brace
        text += ',';
        text += ExpansionsMember(record.Trace.Expansions);
        text += '}';
    }
    text += '\n';
    return text;
}

} // namespace vantrel
