#pragma once

#include <string>

namespace vantrel {

class TBoard;

// Boards the page reads from files and links, with German reasons for the
// page's messages.

// Reads a board text and refuses one that is not rows x columns cells.
// Gives the reason on error, else an empty text.
std::string ReadPageBoard(const std::string& text, int rows, int columns, TBoard& board);

// The address fragment (without '#') that carries the board's walls, start
// and goal: "board=" and the board text's rows joined by '/'.
std::string BoardLink(const TBoard& board);

// Reads a fragment made by BoardLink, still with the %XX escapes an address
// carries; gives the reason on error.
std::string ReadLinkBoard(const std::string& fragment, int rows, int columns, TBoard& board);

} // namespace vantrel
