// Writes the board picture the window's model shows after a board file is
// opened and the given actions are taken, as a PNG: the expected pictures of
// the page's test where the tool draws none (a stepped search shown, a
// comparison). BOARD "default" keeps the board the window starts with,
// unsearched. An OUT ending in .txt takes the text of its "Warum?" panel
// instead, in German.
//   vantrel-page-picture BOARD OUT.png [show|step|finish|compare|shade]...

#include "files/BoardFile.h"
#include "files/FileWriter.h"
#include "formats/PngWriter.h"
#include "plate/PlateModel.h"
#include "plate/WhyView.h"
#include "search/Board.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int ImageWidth = 758;
constexpr int ImageHeight = 458;

bool TakeAction(vantrel::TPlateModel& model, const std::string& action)
{
    if (action == "show")
        model.SetShowSearch(true);
    else if (action == "step")
        model.StepSearch();
    else if (action == "compare")
        model.ChooseNextComparison();
    else if (action == "shade")
        model.SetShadeComparison(!model.ShadeComparison());
    else if (action == "finish")
        model.FinishSearch();
    else
        return false;
    return true;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "vantrel-page-picture: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 3)
        return Fail("usage: vantrel-page-picture BOARD OUT.png [show|step|finish|compare|shade]...");
    vantrel::TPlateModel model(ImageWidth, ImageHeight);
    if (const std::string boardPath = args[1]; boardPath != "default") {
        vantrel::TBoard board;
        if (const auto error = vantrel::LoadBoardFile(boardPath, model.Board.RowCount, model.Board.ColCount, board))
            return Fail(vantrel::PlacedMessage(boardPath, *error));
        model.LoadBoard(board);
    }
    for (const char* action : args.subspan(3)) {
        if (!TakeAction(model, action))
            return Fail(std::string("unknown action ") + action);
    }
    const std::string out = args[2];
    const vantrel::TBitmap& picture = model.BoardBitmap;
    const std::string why = vantrel::WhyText(vantrel::WhyViewOf(model));
    const bool text = out.ends_with(".txt");
    if (const auto error
        = vantrel::WriteFileSafely(out, [&](const vantrel::TByteSink& sink) -> std::optional<std::string> {
              if (!text)
                  return vantrel::WritePng(picture, sink);
              return sink(why) ? std::nullopt : std::optional<std::string>("cannot write the text");
          }))
        return Fail(vantrel::ReasonText(*error));
    return 0;
}
