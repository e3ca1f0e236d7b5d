/*
 * Converts sets of board cells to and from a compact text and collects the cells of a board that
 * meet a condition. Both ways of building a set order it alike, so a parsed expectation and a
 * scanned board compare equal whatever order the text names the cells in.
 */
#include "Places.h"

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vantrel::testing_support {

namespace {

// Ranges include both ends, so "27,30-32" gives 27, 30, 31 and 32, while a reversed range such as
// "5-3" gives nothing. Text that is no number makes std::stoi throw std::invalid_argument.
std::vector<int> ParseNumbers(const std::string& list)
{
    std::vector<int> numbers;
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

template <typename TTest>
TPlaces PlacesWhere(const TBoard& board, TTest test)
{
    TPlaces places;
    for (int r = 0; r < board.RowCount; ++r)
        for (int c = 0; c < board.ColCount; ++c)
            if (test(board.CellRef(r, c)))
                places.insert({r, c});
    return places;
}

} // namespace

TPlaces ParsePlaces(const std::string& text)
{
    TPlaces places;
    std::stringstream groups(text);
    std::string group;
    while (groups >> group) {
        const auto colon = group.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("place group without a colon: " + group);
        // Each row is paired with each column: "0-1:3,5" gives 0:3, 0:5, 1:3 and 1:5. The set
        // drops cells that groups name twice.
        for (const int row : ParseNumbers(group.substr(0, colon)))
            for (const int column : ParseNumbers(group.substr(colon + 1)))
                places.insert({row, column});
    }
    return places;
}

std::string PlaceText(TCellPlace place)
{
    return std::to_string(place.Row).append(1, ':').append(std::to_string(place.Column));
}

std::string PlacesText(const TPlaces& places)
{
    std::string text;
    // The separator goes before each place but the first, so an empty set gives an empty text.
    for (const TCellPlace& place : places)
        text.append(text.empty() ? "" : " ").append(PlaceText(place));
    return text;
}

// The cell must not be null.
TCellPlace PlaceOf(const TCell* cell)
{
    return {cell->ReihPosY(), cell->SpaltPosX()};
}

TPlaces PlacesColored(const TBoard& board, TColor color)
{
    return PlacesWhere(board, [color](const TCell& cell) { return cell.FillColor() == color; });
}

TPlaces WallPlaces(const TBoard& board)
{
    return PlacesWhere(board, [](const TCell& cell) { return cell.State() == StateWall; });
}

int ClosedCount(const TBoard& board)
{
    return static_cast<int>(PlacesWhere(board, [](const TCell& cell) { return cell.Closed; }).size());
}

} // namespace vantrel::testing_support

namespace vantrel {

std::ostream& operator<<(std::ostream& stream, TCellPlace place)
{
    return stream << testing_support::PlaceText(place);
}

} // namespace vantrel
