/*
 * Looks rows up in the search table by algorithm or by name, and joins their names into prose.
 */
#include "compare/SearchTable.h"

#include <algorithm>

namespace vantrel {

const TSearchRow& SearchRowOf(TGridAlgorithm algorithm)
{
    // The result is dereferenced unchecked, so the algorithm must have a row.
    return *std::find_if(std::begin(SearchTable), std::end(SearchTable),
        [algorithm](const TSearchRow& row) { return row.Algorithm == algorithm; });
}

const TSearchRow* SearchRowNamed(std::string_view cliName)
{
    const auto* const row = std::find_if(std::begin(SearchTable), std::end(SearchTable),
        [cliName](const TSearchRow& candidate) { return candidate.CliName == cliName; });
    return row == std::end(SearchTable) ? nullptr : row;
}

std::string CliNamesOf(std::span<const TSearchRow> rows)
{
    std::string names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Three names give "a, b or c", two give "a or b".
        if (i > 0)
            names += i + 1 == rows.size() ? " or " : ", ";
        names += rows[i].CliName;
    }
    return names;
}

} // namespace vantrel
