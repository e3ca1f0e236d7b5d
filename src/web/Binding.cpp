// What the page's script may call: the model's events and state, the
// pixels, the texts and the boards of files and links.

#include "PageBoard.h"
#include "PageKeys.h"
#include "PageLanguage.h"
#include "WebPlate.h"
#include "bitmap/Colors.h"
#include "formats/BoardText.h"
#include "plate/Legend.h"
#include "plate/Overlays.h"
#include "plate/SearchTexts.h"
#include "plate/WhyView.h"
#include "plate/WindowKeys.h"
#include "plate/WindowLanguage.h"
#include "plate/WindowTexts.h"
#include "program/ProgramVersion.h"
#include "search/Board.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

using emscripten::val;

namespace vantrel {

namespace {

// The numbers are those of the browser's MouseEvent.button: 1 is the middle button and 2 the right
// one. Any other number, 0 included, counts as the left button.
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

// Takes any range of C strings and gives a JavaScript array of their translations in the same
// order. The array holds finished strings, so it does not follow a later change of language.
val TextList(const auto& texts)
{
    val list = val::array();
    for (const char* text : texts)
        list.call<void>("push", Translated(text));
    return list;
}

// "#rrggbb", as the page's styles take a colour.
std::string CssColour(TColor color)
{
    // Room for "#", six hex digits and the closing null.
    char text[8];
    // The mask keeps the value within six digits, so the text always fits the buffer, and the
    // padding keeps leading zeros: 0x0000FF gives "#0000ff", not "#ff".
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(PixelFromColor(color) & 0xFFFFFFu));
    return text;
}

// One object for each row of LegendRows, in the table's order, with the colour as a style string
// and the text already translated.
val LegendOf()
{
    val rows = val::array();
    for (const TLegendRow& row : LegendRows) {
        val entry = val::object();
        entry.set("colour", CssColour(row.Color));
        entry.set("text", Translated(row.Text));
        rows.call<void>("push", entry);
    }
    return rows;
}

// The page's captions in its language. The tool buttons, the file buttons,
// the heading's line and the link to the other language exist only there.
val PageTexts()
{
    val texts = val::object();
    texts.set("title", std::string(ProgramTitle));
    texts.set("about", Translated(PageAboutText));
    texts.set("otherLanguage", Translated(PageOtherLanguageLink));
    texts.set("findPath", Translated(FindPathCaption));
    texts.set("helpTitle", Translated(HelpGroupTitle));
    val helpLines = TextList(HelpGroupLines);
    // Pushed onto the finished array, so the touch line stands last, after the lines taken from
    // HelpGroupLines.
    helpLines.call<void>("push", Translated(PageTouchHelpLine));
    texts.set("helpLines", helpLines);
    texts.set("showSearch", Translated(ShowSearchCaption));
    texts.set("step", Translated(StepCaption));
    texts.set("play", Translated(PlayCaption));
    texts.set("pause", Translated(PauseCaption));
    texts.set("openList", Translated(OpenListTitle));
    texts.set("openListHint", Translated(OpenListHint));
    texts.set("openListColumns", TextList(OpenListColumnTitles));
    texts.set("help", WindowHelpText(TKeyHost::Page));
    texts.set("tools", TextList(PageToolCaptions));
    texts.set("openFile", Translated(PageOpenFileCaption));
    texts.set("saveFile", Translated(PageSaveFileCaption));
    texts.set("savePng", Translated(PageSavePngCaption));
    texts.set("generate", Translated(PageGenerateCaption));
    texts.set("close", Translated(PageCloseCaption));
    texts.set("why", Translated(WhyTitle));
    texts.set("legendTitle", Translated(LegendTitle));
    texts.set("legend", LegendOf());
    return texts;
}

// Every action of the key table that works on the page, in the table's
// order: its name, its caption and tooltip, and its keys.
val PageActions()
{
    val actions = val::array();
    for (const TWindowKey& row : WindowKeys) {
        // Rows that do not work on the page are left out altogether, so the array's indices are
        // not those of WindowKeys.
        if (!KeyWorksOn(row, TKeyHost::Page))
            continue;
        // Made anew for each row: a val refers to a JavaScript object, so one array shared by the
        // rows would give every action the keys of all of them.
        val keys = val::array();
        for (const TKeyChord& chord : row.Chords()) {
            val key = val::object();
            key.set("name", std::string(chord.Name));
            key.set("shift", chord.Shift);
            key.set("ctrl", chord.Ctrl);
            keys.call<void>("push", key);
        }
        val action = val::object();
        // The name goes out untranslated because the page hands it back to perform, which looks
        // the row up by it. Only the caption and the tip are meant for reading.
        action.set("name", std::string(row.Name));
        action.set("caption", Translated(row.Does));
        action.set("tip", KeyTip(row.Does, row.Action));
        action.set("keys", keys);
        actions.call<void>("push", action);
    }
    return actions;
}

// "de" or "en"; another name keeps the language.
void SetLanguage(const std::string& name)
{
    // An unknown name gives an empty optional and nothing happens. Texts the page fetched earlier
    // are copies, so after a change it has to ask for pageTexts and pageActions again.
    if (const std::optional<TPageLanguage> language = PageLanguageNamed(name))
        UsePageLanguage(*language);
}

// Bound as a method of the page's plate object: embind passes that object as the first parameter.
// The wrapper turns the browser's button number into TMouseButton, which the script never sees.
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
    // Multiplied before the cast, so that fractions of a millisecond survive: 16.5 ms becomes
    // 16500 microseconds, where casting first would leave 16 ms. What is below one microsecond is
    // cut off.
    plate.Model().PlayTick(std::chrono::microseconds(static_cast<long long>(elapsedMs * 1000.0)));
}

void SetSpeedNotch(TWebPlate& plate, int notch)
{
    plate.Model().SetPlaySpeedNotch(notch);
}

// Each row is an array of six numbers without names: place, row, column, G, H and F. The page can
// tell them apart by position only, so their order has to agree with the titles in
// openListColumns.
val OpenListRowsOf(const TWebPlate& plate)
{
    val rows = val::array();
    for (const TOpenListRow& row : plate.Model().ShownOpenList()) {
        val cells = val::array();
        // Places counted from 1 at the top, as the window's list counts them.
        for (const int value : {row.Position + 1, row.Row, row.Column, row.G, row.H, row.F})
            cells.call<void>("push", value);
        rows.call<void>("push", cells);
    }
    return rows;
}

// Unlike TextList this passes the strings on as they are, without translating them.
val StringList(const std::vector<std::string>& texts)
{
    val list = val::array();
    for (const std::string& text : texts)
        list.call<void>("push", text);
    return list;
}

// What the "Warum?" panel shows, as the window's: the diagram's cells row
// by row, none before a step.
val WhyOf(const TWebPlate& plate)
{
    const TWhyView view = WhyViewOf(plate.Model());
    // Stays an empty array when the view has no diagram, so the page can loop over it without a
    // test for null.
    val diagram = val::array();
    if (view.Diagram) {
        for (const TDiagramCell& cell : *view.Diagram) {
            val entry = val::object();
            entry.set("taken", cell.Taken);
            entry.set("lines", StringList(cell.Lines));
            diagram.call<void>("push", entry);
        }
    }
    // The view is worked out afresh on each call and copied into this object, so the page has to
    // ask again once the model has changed.
    val why = val::object();
    why.set("search", view.Search);
    why.set("text", WhyText(view));
    why.set("diagram", diagram);
    why.set("code", StringList(view.Code));
    why.set("codeLine", view.CodeLine);
    return why;
}

// For short tuples whose meaning lies in the order of their values. The page reads them by index,
// so a value added or moved here changes what the script sees.
val NumberList(std::initializer_list<int> values)
{
    val list = val::array();
    for (const int value : values)
        list.call<void>("push", value);
    return list;
}

// The overlays switched on, as the page draws them over the canvas: arrows
// as [row, column, row step, column step], numbers as [row, column, value],
// the estimate of the cell under the image pixel (x, y) (none for x < 0)
// as its ends and H (null where the search makes none), and the screen
// pixels a cell needs for its number.
val OverlaysOf(const TWebPlate& plate, int x, int y)
{
    const TPlateModel& model = plate.Model();
    // A negative x stands for no pointer over the image and asks for no cell; y is not looked at
    // then.
    const TOverlays overlays = model.Overlays(x < 0 ? nullptr : model.Board.CellAtPixel(x, y));
    val arrows = val::array();
    for (const TParentArrow& arrow : overlays.Arrows)
        arrows.call<void>("push", NumberList({arrow.Cell.Row, arrow.Cell.Column, arrow.RowStep, arrow.ColumnStep}));
    val numbers = val::array();
    for (const TCellNumber& number : overlays.Numbers)
        numbers.call<void>("push", NumberList({number.Cell.Row, number.Cell.Column, number.Value}));
    val result = val::object();
    result.set("arrows", arrows);
    result.set("numbers", numbers);
    // Set first and replaced only when there is a line, so the key is present in every result and
    // the page can test it against null.
    result.set("estimate", val::null());
    if (const auto& line = overlays.Estimate) {
        val estimate = val::object();
        estimate.set("from", NumberList({line->From.Row, line->From.Column}));
        estimate.set("to", NumberList({line->To.Row, line->To.Column}));
        // A missing H becomes null and not 0, since 0 is an estimate in its own right.
        estimate.set("h", line->H ? val(*line->H) : val::null());
        result.set("estimate", estimate);
    }
    // Handed over with each result, so the script needs no copy of the cell size that could drift
    // from the board's.
    result.set("pitch", TBoard::CellPitch);
    result.set("numberPitch", NumberPitch);
    return result;
}

// Gives a corner and a size rather than two corners, the form in which a canvas's putImageData
// takes the part to be redrawn.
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

// The result is a view into the module's memory, not a copy. It goes dead when that memory grows,
// and it must not outlive the plate or a reallocation of its pixels, so the page should fetch it
// anew for each drawing rather than keep it.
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

// Gives the reason why the link could not be read, or an empty string when its board was loaded.
std::string OpenLink(TWebPlate& plate, const std::string& fragment)
{
    // Read into a board of its own, so a link that fails leaves the plate's board and search as
    // they were.
    TBoard board;
    // The plate's own row and column counts go along, so the link is read with the size of the
    // board now shown.
    std::string reason = ReadLinkBoard(fragment, plate.Model().Board.RowCount, plate.Model().Board.ColCount, board);
    if (reason.empty())
        plate.Model().LoadBoard(board);
    return reason;
}

} // namespace

// Registered when the module starts, before the script can call anything. The quoted names are
// what the script uses: changing one still compiles here but breaks the page, so both sides have
// to change together.
EMSCRIPTEN_BINDINGS(vantrel_page)
{
    emscripten::constant("PictureChanged", static_cast<int>(PictureChanged));
    emscripten::constant("SearchTextChanged", static_cast<int>(SearchTextChanged));
    emscripten::constant("BoardChanged", static_cast<int>(BoardChanged));
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("pageActions", &PageActions);
    emscripten::function("keyAction", &PageKeyAction);
    emscripten::function("boardOpenFailedText", &BoardOpenFailedText);
    // The plus sign turns the lambda into a plain function pointer, whose signature embind can
    // read; this works only while the lambda captures nothing. The size goes out as a double,
    // JavaScript's own number type.
    emscripten::function(
        "maxBoardBytes", +[] { return static_cast<double>(MaxBoardTextBytes); });
    emscripten::function(
        "speedNotches", +[] { return PlaySpeedNotches; });
    // Each lambda takes the plate first, even where it does not use it as in width and height,
    // because that is what makes it a method. A plate made by the script lives on the module's
    // heap until the script calls delete on it; dropping the reference is no substitute. The text
    // from boardText leaves out the path marks, so a saved file holds the board without the result
    // of a search.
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
        .function("why", &WhyOf)
        .function(
            "stepping", +[](const TWebPlate& plate) { return plate.Model().Phase() == TSearchPhase::Stepping; })
        .function(
            "boardText", +[](const TWebPlate& plate) { return WriteBoard(plate.Model().Board, TPathMarks::Omitted); })
        .function("openBoardText", &TWebPlate::OpenBoardText)
        .function(
            "link", +[](const TWebPlate& plate) { return BoardLink(plate.Model().Board); })
        .function("openLink", &OpenLink)
        .function("overlays", &OverlaysOf);
}

} // namespace vantrel
