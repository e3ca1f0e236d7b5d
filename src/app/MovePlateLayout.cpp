// The window's controls as laid out, and their texts, tooltips and
// descriptions for screen readers.

#include "MovePlate.h"

#include "FontChoice.h"
#include "Language.h"
#include "ProgramIcon.h"
#include "WidgetLook.h"
#include "compare/SearchTable.h"
#include "plate/WindowLanguage.h"
#include "plate/WindowTexts.h"
#include "program/ProgramVersion.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

constexpr QColor Silver(0xC0, 0xC0, 0xC0);
constexpr int WindowFontPixels = 10;
constexpr int GroupBoxFontPixels = 11;
constexpr int LabelHeight = 13;
// The status line's and the cell line's areas as laid out.
constexpr QRect StatusArea{378, 32, 380, 28};
constexpr QRect CellLineArea{378, 60, 380, 28};
// Between a status of more than two lines and the cell line: about what
// lies between two lines of status and the cell line.
constexpr int StatusLinesGap = 4;

QFont WindowFont(int pixels)
{
    QFont font(WindowFontFamily());
    font.setPixelSize(pixels);
    return font;
}

// The comparison's two keys, with the searches A goes through.
std::string ComparisonKeysTip()
{
    std::string choices = Translated("keine");
    for (const TSearchRow& row : ComparisonRows)
        (choices += ", ") += Translated(row.GermanShortName);
    const TWindowKey& next = WindowKey(TPlateAction::NextComparison);
    const TWindowKey& cells = WindowKey(TPlateAction::ComparisonCells);
    return KeyName(next.Keys.front(), TKeySpelling::Help) + ": " + Translated(next.Does) + " (" + choices + "); "
        + KeyName(cells.Keys.front(), TKeySpelling::Tip) + ": " + Translated(cells.Does);
}

} // namespace

void TMovePlate::LayOutWindow()
{
    setObjectName(QStringLiteral("MovePlate"));
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    // The open-list window and the dialogs take it from here.
    setWindowIcon(ProgramIcon());
    resize(OuterSize);
    SetPaletteColor(*this, QPalette::Window, Silver);
    layout_.SetFont(*this, WindowFont(WindowFontPixels));
}

void TMovePlate::LayOutBoardPanel()
{
    Panel1.setObjectName(QStringLiteral("Panel1"));
    layout_.Place(Panel1, {6, 6, 763, 463});
    Panel1.SetColor(Silver);
    Panel1.SetCaption(QStringLiteral("Panel1"));

    ImagePaint.setObjectName(QStringLiteral("ImagePaint"));
    layout_.Place(ImagePaint, {2, 2, LaidOutImageWidth, LaidOutImageHeight});
}

void TMovePlate::LayOutControlPanel()
{
    Panel2.setObjectName(QStringLiteral("Panel2"));
    layout_.Place(Panel2, {6, 470, 763, 91});
    Panel2.SetColor(Qt::black);
    Panel2.SetCaption(QStringLiteral("Panel2"));

    B_Path.setObjectName(QStringLiteral("B_Path"));
    layout_.Place(B_Path, {30, 18, 73, 67});
    B_Path.setText(WindowText(FindPathCaption));
    Describe(B_Path, FindPathCaption, Translated("Sucht den Weg vom Start zum Ziel neu (Leertaste, Eingabe)"));
    B_Path.setFocusPolicy(Qt::StrongFocus);
    // Return and Enter press the button as Space does.
    B_Path.setAutoDefault(true);
    B_Path.setFocus();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1);
    Timer1.setTimerType(Qt::PreciseTimer);
}

void TMovePlate::LayOutHelpTexts()
{
    GroupBox1.setObjectName(QStringLiteral("GroupBox1"));
    layout_.Place(GroupBox1, {108, 12, 259, 73});
    GroupBox1.setTitle(WindowText(HelpGroupTitle));
    Describe(GroupBox1, HelpGroupTitle, Translated("Die Maustasten auf dem Brett; F1 zeigt alle Regeln und Tasten"));
    layout_.SetFont(GroupBox1, WindowFont(GroupBoxFontPixels));
    // The help texts are drawn in the system's window-background colour.
    const QColor textColour = palette().color(QPalette::Base);
    SetPaletteColor(GroupBox1, QPalette::WindowText, textColour);
    SetPaletteColor(GroupBox1, QPalette::Text, textColour);

    Label1.setObjectName(QStringLiteral("Label1"));
    PlaceLabel(Label1, WindowText(HelpGroupLines[0]), {74, 12});
    Label2.setObjectName(QStringLiteral("Label2"));
    PlaceLabel(Label2, WindowText(HelpGroupLines[1]), {66, 24});
    Label3.setObjectName(QStringLiteral("Label3"));
    PlaceLabel(Label3, WindowText(HelpGroupLines[2]), {60, 42});
    Label4.setObjectName(QStringLiteral("Label4"));
    PlaceLabel(Label4, WindowText(HelpGroupLines[3]), {29, 54});
}

void TMovePlate::PlaceLabel(QLabel& label, const QString& caption, QPoint laidOut)
{
    label.setText(caption);
    label.setAccessibleDescription(WindowText("Eine Zeile der Bedienung"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_.Follow([this, &label, laidOut] { FitLabel(label, laidOut); });
}

// A label takes the size of its text and keeps its laid-out place, unless
// the text would run into the group box's right frame: then it moves left
// just far enough to show whole.
void TMovePlate::FitLabel(QLabel& label, QPoint laidOut)
{
    const QSize text = label.sizeHint();
    const int insideRight = GroupBox1.contentsRect().right() + 1;
    const QPoint place = layout_.Zoomed(laidOut);
    const int left = std::min(place.x(), insideRight - text.width());
    label.setGeometry(left, place.y(), text.width(), std::max(layout_.Zoomed(LabelHeight), text.height()));
}

// In the free part of Panel2, right of the help texts. None of these takes
// the focus, so that "find Path" stays the only tab stop and keeps Space,
// Return and Enter; the keys V, N, P, L and Esc reach them from anywhere.
void TMovePlate::LayOutSearchControls()
{
    const QColor textColour = palette().color(QPalette::Base);
    const auto place = [this, &textColour](QWidget& control, const char* objectName, const QRect& geometry,
                           std::string_view name, const std::string& tip) {
        control.setObjectName(QLatin1String(objectName));
        layout_.Place(control, geometry);
        control.setFocusPolicy(Qt::NoFocus);
        control.setToolTip(QString::fromStdString(tip));
        SetPaletteColor(control, QPalette::WindowText, textColour);
        Describe(control, name, tip);
    };
    place(ShowSearchBox, "ShowSearchBox", {378, 8, 92, 20}, ShowSearchCaption,
        KeyTip(Marked("Geschlossene Zellen grau, offene türkis"), TPlateAction::ShowSearch));
    ShowSearchBox.setText(WindowText(ShowSearchCaption));
    place(StepButton, "StepButton", {474, 6, 56, 24}, StepCaption,
        KeyTip(Marked("Ein Schritt der Suche"), TPlateAction::Step));
    StepButton.setText(WindowText(StepCaption));
    place(PlayButton, "PlayButton", {534, 6, 56, 24}, PlayCaption,
        KeyTip(Marked("Schritte nacheinander, noch einmal: Pause"), TPlateAction::Play)
            + Filled(Translated("; %1: zu Ende"), {KeyNameOf(TPlateAction::FinishSearch)}));
    PlayButton.setText(WindowText(PlayCaption));
    PlayButton.setCheckable(true);
    place(SpeedSlider, "SpeedSlider", {596, 8, 104, 20}, Marked("Tempo"), Translated("Tempo: Schritte je Sekunde"));
    SpeedSlider.setRange(0, PlaySpeedNotches);
    place(SpeedLabel, "SpeedLabel", {704, 8, 54, 20}, Marked("Schritte je Sekunde"), Translated("Schritte je Sekunde"));
    // The status line is named by its text, which a screen reader announces
    // as it changes.
    place(StatusLabel, "StatusLabel", StatusArea, "", ComparisonKeysTip());
    StatusLabel.setWordWrap(true);
    StatusLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(CellLabel, "CellLabel", CellLineArea, Marked("Zelle unter dem Zeiger"), "");
    CellLabel.setAccessibleDescription(
        WindowText("Zeile, Spalte und Art der Zelle unter dem Zeiger, mit den Werten der Suche"));
    CellLabel.setWordWrap(true);
    CellLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PlayTimer.setObjectName(QStringLiteral("PlayTimer"));
    PlayTimer.setTimerType(Qt::PreciseTimer);
}

// A status that wraps to more lines than its place holds grows, and the
// cell line moves down below it, so that neither runs into the other; the
// cell line keeps what room is left.
void TMovePlate::PlaceStatusLines()
{
    const QRect statusPlace = layout_.Zoomed(StatusArea);
    const QRect cellPlace = layout_.Zoomed(CellLineArea);
    const int statusHeight = StatusLabel.heightForWidth(statusPlace.width());
    if (statusHeight <= statusPlace.height()) {
        StatusLabel.setGeometry(statusPlace);
        CellLabel.setGeometry(cellPlace);
        return;
    }
    StatusLabel.resize(statusPlace.width(), statusHeight);
    const int cellTop = statusPlace.top() + statusHeight + layout_.Zoomed(StatusLinesGap);
    CellLabel.setGeometry(cellPlace.left(), cellTop, cellPlace.width(), std::max(0, Panel2.height() - cellTop));
}

} // namespace vantrel
