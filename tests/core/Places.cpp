/*
 * Turns short texts into sets of board places and boards back into such sets, so that tests can
 * compare whole boards at once. ParsePlaces reads the notation, BoardText writes a board for the
 * reader from it, and PlacesColored and WallPlaces collect matching cells through PlacesWhere.
 * Places are (row, column) throughout.
 */
#include "Places.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace vantrel::testing_support {

namespace {

// "27,30-32" gives 27, 30, 31, 32. An empty list gives no numbers and so does a descending range,
// while an empty part between commas makes std::stoi throw.
std::vector<int> ParseNumbers(const std::string& list)
{
    std::vector<int> numbers;
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto dash = part.find('-');
        // Without a dash the position is npos, and substr(0, npos) is the whole part.
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    }
    return numbers;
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
        // Every row is paired with every column: "5-6:7,9" gives (5,7), (5,9), (6,7) and (6,9).
        // The set drops places named twice.
        for (const int row : ParseNumbers(group.substr(0, colon)))
            for (const int column : ParseNumbers(group.substr(colon + 1)))
                places.insert({row, column});
    }
    return places;
}

std::string BoardText(int rows, int columns, TPlace start, TPlace goal, const TPlaces& walls)
{
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const TPlace place{r, c};
            const bool wall = walls.count(place) != 0;
            // One letter stands for both endpoints, and a wall under them is not written.
            // Elsewhere a small letter marks an endpoint that is also a wall.
            if (place == start && place == goal)
                text += 'X';
            else if (place == start)
                text += wall ? 's' : 'S';
            else if (place == goal)
                text += wall ? 'g' : 'G';
            else
                text += wall ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

namespace {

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

TPlaces PlacesColored(const TBoard& board, TColor color)
{
    return PlacesWhere(board, [color](const TCell& cell) { return cell.FillColor() == color; });
}

TPlaces WallPlaces(const TBoard& board)
{
    return PlacesWhere(board, [](const TCell& cell) { return cell.State() == StateWall; });
}

// The cell is dereferenced, so it must not be null.
TPlace PlaceOf(const TCell* cell)
{
    return {cell->ReihPosY(), cell->SpaltPosX()};
}

int ClosedCount(const TBoard& board)
{
    int closed = 0;
    for (const auto& row : board.Cells)
        for (const auto& cell : row)
            closed += cell->Closed ? 1 : 0;
    return closed;
}

} // namespace vantrel::testing_support
