// What the page's script may call: the model's events and state, the
// pixels, the texts and the boards of files and links.

#include "PageBoard.h"
#include "PageKeys.h"
#include "WebPlate.h"
#include "formats/BoardText.h"
#include "plate/SearchTexts.h"
#include "plate/WindowTexts.h"
#include "program/ProgramVersion.h"
#include "search/Board.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <string>

using emscripten::val;

namespace vantrel {

namespace {

TMouseButton ButtonFrom(int button)
{
    switch (button) {
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        return TMouseButton::mbLeft;
    }
}

val TextList(const auto& texts)
{
    val list = val::array();
    for (const char* text : texts)
        list.call<void>("push", std::string(text));
    return list;
}

// The page's captions. The tool buttons and file buttons exist only there.
val PageTexts()
{
    val texts = val::object();
    texts.set("title", std::string(ProgramTitle));
    texts.set("findPath", std::string(FindPathCaption));
    texts.set("helpTitle", std::string(HelpGroupTitle));
    texts.set("helpLines", TextList(HelpGroupLines));
    texts.set("showSearch", std::string(ShowSearchCaption));
    texts.set("step", std::string(StepCaption));
    texts.set("play", std::string(PlayCaption));
    texts.set("pause", std::string(PauseCaption));
    texts.set("openList", std::string(OpenListTitle));
    texts.set("openListHint", std::string(OpenListHint));
    texts.set("openListColumns", TextList(OpenListColumnTitles));
    texts.set("help", WindowHelpText(TKeyHost::Page));
    texts.set("tools", TextList(PageToolCaptions));
    texts.set("openFile", std::string(PageOpenFileCaption));
    texts.set("saveFile", std::string(PageSaveFileCaption));
    texts.set("savePng", std::string(PageSavePngCaption));
    texts.set("generate", std::string(PageGenerateCaption));
    return texts;
}

void MouseDown(TWebPlate& plate, int button, bool shift, bool ctrl)
{
    plate.Model().MouseDown(ButtonFrom(button), shift, ctrl);
}

void MouseUp(TWebPlate& plate, int button, int x, int y)
{
    plate.Model().MouseUp(ButtonFrom(button), x, y);
}

void PlayTick(TWebPlate& plate, double elapsedMs)
{
    plate.Model().PlayTick(std::chrono::microseconds(static_cast<long long>(elapsedMs * 1000.0)));
}

void SetSpeedNotch(TWebPlate& plate, int notch)
{
    plate.Model().SetPlaySpeedNotch(notch);
}

val OpenListRowsOf(const TWebPlate& plate)
{
    val rows = val::array();
    for (const TOpenListRow& row : plate.Model().ShownOpenList()) {
        val cells = val::array();
        for (const int value : {row.Position, row.Row, row.Column, row.G, row.H, row.F})
            cells.call<void>("push", value);
        rows.call<void>("push", cells);
    }
    return rows;
}

val Repainted(const TWebPlate& plate)
{
    const TRect& area = plate.Repainted();
    val rect = val::object();
    rect.set("left", area.Left);
    rect.set("top", area.Top);
    rect.set("width", area.Width);
    rect.set("height", area.Height);
    return rect;
}

val Pixels(const TWebPlate& plate)
{
    return val(emscripten::typed_memory_view(plate.Rgba().size(), plate.Rgba().data()));
}

// An action of the key table by its name; a name the table lacks does nothing.
void Perform(TWebPlate& plate, const std::string& name)
{
    if (const TWindowKey* row = WindowKeyNamed(name))
        plate.Model().Perform(row->Action);
}

std::string OpenLink(TWebPlate& plate, const std::string& fragment)
{
    TBoard board;
    std::string reason = ReadLinkBoard(fragment, plate.Model().Board.RowCount, plate.Model().Board.ColCount, board);
    if (reason.empty())
        plate.Model().LoadBoard(board);
    return reason;
}

} // namespace

EMSCRIPTEN_BINDINGS(vantrel_page)
{
    emscripten::constant("PictureChanged", static_cast<int>(PictureChanged));
    emscripten::constant("SearchTextChanged", static_cast<int>(SearchTextChanged));
    emscripten::constant("BoardChanged", static_cast<int>(BoardChanged));
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("keyAction", &PageKeyAction);
    emscripten::function("boardOpenFailedText", &BoardOpenFailedText);
    emscripten::function(
        "maxBoardBytes", +[] { return static_cast<double>(MaxBoardTextBytes); });
    emscripten::function(
        "speedNotches", +[] { return PlaySpeedNotches; });
    emscripten::class_<TWebPlate>("WebPlate")
        .constructor<>()
        .function(
            "width", +[](const TWebPlate&) { return TWebPlate::ImageWidth; })
        .function(
            "height", +[](const TWebPlate&) { return TWebPlate::ImageHeight; })
        .function("pixels", &Pixels)
        .function("takeChanges", &TWebPlate::TakeChanges)
        .function("repainted", &Repainted)
        .function("perform", &Perform)
        .function("takeHostAction", &TWebPlate::TakeHostAction)
        .function("mouseDown", &MouseDown)
        .function(
            "mouseMove", +[](TWebPlate& plate, int x, int y) { plate.Model().MouseMove(x, y); })
        .function("mouseUp", &MouseUp)
        .function(
            "timerEnabled", +[](const TWebPlate& plate) { return plate.Model().TimerEnabled(); })
        .function(
            "timerTick", +[](TWebPlate& plate) { plate.Model().TimerTick(); })
        .function(
            "findPath", +[](TWebPlate& plate) { plate.Model().FindPath(); })
        .function(
            "showSearch", +[](const TWebPlate& plate) { return plate.Model().ShowSearch(); })
        .function(
            "setShowSearch", +[](TWebPlate& plate, bool show) { plate.Model().SetShowSearch(show); })
        .function(
            "playing", +[](const TWebPlate& plate) { return plate.Model().Playing(); })
        .function("playTimerEnabled", &TWebPlate::PlayTimerEnabled)
        .function("playIntervalMs", &TWebPlate::PlayTimerIntervalMs)
        .function("playTick", &PlayTick)
        .function(
            "speedNotch", +[](const TWebPlate& plate) { return plate.Model().PlaySpeedNotch(); })
        .function("setSpeedNotch", &SetSpeedNotch)
        .function(
            "speedText", +[](const TWebPlate& plate) { return PlaySpeedText(plate.Model().PlaySpeed()); })
        .function(
            "statusText", +[](const TWebPlate& plate) { return plate.Model().StatusText(); })
        .function(
            "cellText", +[](const TWebPlate& plate, int x, int y) { return plate.Model().CellTextAt(x, y); })
        .function("openListRows", &OpenListRowsOf)
        .function(
            "stepping", +[](const TWebPlate& plate) { return plate.Model().Phase() == TSearchPhase::Stepping; })
        .function(
            "boardText", +[](const TWebPlate& plate) { return WriteBoard(plate.Model().Board, TPathMarks::Omitted); })
        .function("openBoardText", &TWebPlate::OpenBoardText)
        .function(
            "link", +[](const TWebPlate& plate) { return BoardLink(plate.Model().Board); })
        .function("openLink", &OpenLink);
}

} // namespace vantrel
