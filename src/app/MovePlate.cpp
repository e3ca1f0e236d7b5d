#include "MovePlate.h"

#include "plate/WindowLanguage.h"
#include "plate/WindowTexts.h"

#include "FontChoice.h"
#include "HelpText.h"
#include "KeySequence.h"
#include "Language.h"
#include "MouseButton.h"
#include "ProgramIcon.h"
#include "compare/SearchTable.h"
#include "plate/SearchTexts.h"
#include "plate/WindowZoom.h"
#include "program/ProgramVersion.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace vantrel {

TMovePlate* MovePlate = nullptr;

namespace {

constexpr QColor Silver(0xC0, 0xC0, 0xC0);
constexpr int WindowFontPixels = 10;
constexpr int GroupBoxFontPixels = 11;
constexpr int LabelHeight = 13;
// The status line's and the cell line's places as laid out.
constexpr QRect StatusPlace{378, 32, 380, 28};
constexpr QRect CellPlace{378, 60, 380, 28};
// Between a status of more than two lines and the cell line: about what
// lies between two lines of status and the cell line.
constexpr int StatusLinesGap = 4;

QFont WindowFont(int pixels)
{
    QFont font(WindowFontFamily());
    font.setPixelSize(pixels);
    return font;
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = widget.palette();
    colours.setColor(role, color);
    widget.setPalette(colours);
}

// The comparison's two keys, with the searches A goes through.
std::string ComparisonKeysTip()
{
    std::string choices = Translated("keine");
    for (const TSearchRow& row : ComparisonRows)
        (choices += ", ") += Translated(row.GermanShortName);
    const TWindowKey& next = WindowKey(TWindowAction::NextComparison);
    const TWindowKey& cells = WindowKey(TWindowAction::ComparisonCells);
    return KeyName(next.Key, TKeySpelling::Help) + ": " + Translated(next.Does) + " (" + choices + "); "
        + KeyName(cells.Key, TKeySpelling::Tip) + ": " + Translated(cells.Does);
}

// What a screen reader says of a control: its name and what it does. A
// control without a name of its own is named by its text.
void Describe(QWidget& control, std::string_view name, const std::string& description)
{
    if (!name.empty())
        control.setAccessibleName(WindowText(name));
    control.setAccessibleDescription(QString::fromStdString(description));
}

// The tooltips' font as the program had it before any zoom: one for all
// of the program's tooltips.
const QFont& LaidOutTipFont()
{
    static const QFont font = QToolTip::font();
    return font;
}

bool IsBoardKey(TWindowAction action)
{
    return WindowKey(action).Scope == TKeyScope::WindowBoard;
}

} // namespace

TMovePlate::TMovePlate()
{
    MovePlate = this;
    LayOutWindow();
    LayOutBoardPanel();
    LayOutControlPanel();
    LayOutHelpTexts();
    LayOutSearchControls();
    ConnectHandlers();
    ConnectSearchControls();
    ConnectKeys();
    FormCreate();
    SearchChanged();
}

TMovePlate::~TMovePlate()
{
    FormDestroy();
    if (MovePlate == this)
        MovePlate = nullptr;
}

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
    layout_.Place(ImagePaint, {2, 2, 758, 458});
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
        KeyTip(Marked("Geschlossene Zellen grau, offene türkis"), TWindowAction::ShowSearch));
    ShowSearchBox.setText(WindowText(ShowSearchCaption));
    place(StepButton, "StepButton", {474, 6, 56, 24}, StepCaption,
        KeyTip(Marked("Ein Schritt der Suche"), TWindowAction::Step));
    StepButton.setText(WindowText(StepCaption));
    place(PlayButton, "PlayButton", {534, 6, 56, 24}, PlayCaption,
        KeyTip(Marked("Schritte nacheinander, noch einmal: Pause"), TWindowAction::Play)
            + Filled(Translated("; %1: zu Ende"), {KeyNameOf(TWindowAction::FinishSearch)}));
    PlayButton.setText(WindowText(PlayCaption));
    PlayButton.setCheckable(true);
    place(SpeedSlider, "SpeedSlider", {596, 8, 104, 20}, Marked("Tempo"), Translated("Tempo: Schritte je Sekunde"));
    SpeedSlider.setRange(0, PlaySpeedNotches);
    place(SpeedLabel, "SpeedLabel", {704, 8, 54, 20}, Marked("Schritte je Sekunde"), Translated("Schritte je Sekunde"));
    // The status line is named by its text, which a screen reader announces
    // as it changes.
    place(StatusLabel, "StatusLabel", StatusPlace, "", ComparisonKeysTip());
    StatusLabel.setWordWrap(true);
    StatusLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(CellLabel, "CellLabel", CellPlace, Marked("Zelle unter dem Zeiger"), "");
    CellLabel.setAccessibleDescription(
        WindowText("Zeile, Spalte und Art der Zelle unter dem Zeiger, mit den Werten der Suche"));
    CellLabel.setWordWrap(true);
    CellLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PlayTimer.setObjectName(QStringLiteral("PlayTimer"));
    PlayTimer.setTimerType(Qt::PreciseTimer);
}

void TMovePlate::ConnectHandlers()
{
    ImagePaint.OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        if (const auto pressed = MouseButtonFrom(button))
            ImagePaintMouseDown(*pressed, modifiers, at.x(), at.y());
    };
    ImagePaint.OnMouseMove = [this](QPoint at) { ImagePaintMouseMove(at.x(), at.y()); };
    ImagePaint.OnMouseUp = [this](Qt::MouseButton button, QPoint at) {
        if (const auto released = MouseButtonFrom(button))
            ImagePaintMouseUp(*released, at.x(), at.y());
    };
    connect(&Timer1, &QTimer::timeout, this, &TMovePlate::Timer1Timer);
    connect(&B_Path, &QPushButton::clicked, this, &TMovePlate::B_PathClick);
}

void TMovePlate::ConnectSearchControls()
{
    ImagePaint.OnMouseLeave = [this] {
        pointer_.reset();
        ShowCellText();
    };
    connect(&ShowSearchBox, &QCheckBox::clicked, this, [this](bool checked) { model_->SetShowSearch(checked); });
    connect(&StepButton, &QPushButton::clicked, this, &TMovePlate::StepSearch);
    connect(&PlayButton, &QPushButton::clicked, this, &TMovePlate::TogglePlaying);
    connect(&SpeedSlider, &QSlider::valueChanged, this, [this](int notch) {
        model_->SetPlaySpeed(PlaySpeedAtNotch(notch));
        SpeedLabel.setText(QString::number(model_->PlaySpeed()) + QStringLiteral(" /s"));
    });
    connect(&PlayTimer, &QTimer::timeout, this, &TMovePlate::PlayTimerTimer);
}

// Application-wide, so that the keys work in the open-list window too; but
// Ctrl+C copies the board's picture only from the main window, so that the
// open-list window keeps the key for itself, and so do the board's keys.
void TMovePlate::ConnectKeys()
{
    for (const TWindowKey& key : WindowKeys) {
        auto* const shortcut = new QShortcut(KeySequenceOf(key.Key), this);
        const bool boardKey = IsBoardKey(key.Action);
        shortcut->setContext(
            boardKey || key.Action == TWindowAction::CopyPicture ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, KeyAction(key.Action));
        if (boardKey)
            boardKeys_.push_back(shortcut);
    }
    focusFollower_ = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { FollowFocus(focused); });
    // Over the help texts, where it hides neither cells nor the cell line.
    GroupBox1.setToolTip(HelpText());
    Describe(ImagePaint, Marked("Brett"),
        Translated("Das Brett mit Start, Ziel und Wänden; F1 zeigt die Maustasten und Tasten"));
    setAcceptDrops(true);
}

// The board's keys work while the focus is on the window, on "find Path"
// (which uses none of them) or nowhere; any other control keeps its keys.
void TMovePlate::FollowFocus(QWidget* focused)
{
    const bool controlHasFocus
        = focused != nullptr && focused != this && focused != &B_Path && focused->window() == this;
    for (QShortcut* const key : boardKeys_)
        key->setEnabled(!controlHasFocus);
}

// The file actions reach the files once the model and they are made.
std::function<void()> TMovePlate::KeyAction(TWindowAction action)
{
    if (IsBoardKey(action))
        return BoardKeyAction(action);
    switch (action) {
    case TWindowAction::ShowSearch:
        return std::bind_front(&TMovePlate::ToggleShowSearch, this);
    case TWindowAction::Step:
        return std::bind_front(&TMovePlate::StepSearch, this);
    case TWindowAction::Play:
        return std::bind_front(&TMovePlate::TogglePlaying, this);
    case TWindowAction::FinishSearch:
        return std::bind_front(&TMovePlate::FinishSearch, this);
    case TWindowAction::OpenList:
        return std::bind_front(&TMovePlate::ToggleOpenList, this);
    case TWindowAction::NextComparison:
        return std::bind_front(&TMovePlate::NextComparison, this);
    case TWindowAction::ComparisonCells:
        return std::bind_front(&TMovePlate::ToggleComparisonShading, this);
    case TWindowAction::OpenBoard:
        return [this] { files_->OpenBoard(); };
    case TWindowAction::SaveBoard:
        return [this] { files_->SaveBoard(); };
    case TWindowAction::SaveBoardAs:
        return [this] { files_->SaveBoardAs(); };
    case TWindowAction::ExportPicture:
        return [this] { files_->ExportPicture(); };
    case TWindowAction::CopyPicture:
        return std::bind_front(&TMovePlate::CopyPicture, this);
    case TWindowAction::ZoomIn:
        return [this] { SetZoom(ZoomedIn(Zoom())); };
    case TWindowAction::ZoomOut:
        return [this] { SetZoom(ZoomedOut(Zoom())); };
    case TWindowAction::ZoomReset:
        return [this] { SetZoom(MinZoom); };
    case TWindowAction::Undo:
        return [this] { model_->Undo(); };
    case TWindowAction::Redo:
        return [this] { model_->Redo(); };
    case TWindowAction::NewBoard:
        return [this] { files_->NewBoard(); };
    case TWindowAction::Help:
        break;
    default:
        return {};
    }
    return std::bind_front(&TMovePlate::ShowHelp, this);
}

std::function<void()> TMovePlate::BoardKeyAction(TWindowAction action)
{
    switch (action) {
    case TWindowAction::CursorLeft:
        return [this] { model_->MoveCursor(TCursorStep::Left); };
    case TWindowAction::CursorRight:
        return [this] { model_->MoveCursor(TCursorStep::Right); };
    case TWindowAction::CursorUp:
        return [this] { model_->MoveCursor(TCursorStep::Up); };
    case TWindowAction::CursorDown:
        return [this] { model_->MoveCursor(TCursorStep::Down); };
    case TWindowAction::CursorToStart:
        return [this] { model_->CursorToStart(); };
    case TWindowAction::StartToCursor:
        return [this] { model_->MoveStartToCursor(); };
    case TWindowAction::GoalToCursor:
        return [this] { model_->MoveGoalToCursor(); };
    case TWindowAction::WallAtCursor:
        return [this] { model_->ToggleWallAtCursor(); };
    case TWindowAction::FasterPlay:
        return [this] { SpeedSlider.triggerAction(QAbstractSlider::SliderSingleStepAdd); };
    case TWindowAction::SlowerPlay:
        return [this] { SpeedSlider.triggerAction(QAbstractSlider::SliderSingleStepSub); };
    default:
        return {};
    }
}

void TMovePlate::DisconnectImage()
{
    ImagePaint.OnMouseDown = nullptr;
    ImagePaint.OnMouseMove = nullptr;
    ImagePaint.OnMouseUp = nullptr;
    ImagePaint.OnMouseLeave = nullptr;
}

void TMovePlate::FormCreate()
{
    model_ = std::make_unique<TPlateModel>(ImagePaint.width(), ImagePaint.height(), this);
    files_ = std::make_unique<TBoardFiles>(*this, *model_);
    // The layout's silver window and black Panel2 are only what shows before
    // the window is created: at creation the window turns black and Panel2
    // takes the system's tooltip-text colour, which GroupBox1 follows.
    SetPaletteColor(*this, QPalette::Window, Qt::black);
    Panel2.SetColor(palette().color(QPalette::ToolTipText));
    model_->WallErasing = false;
    SpeedSlider.setValue(NotchForPlaySpeed(model_->PlaySpeed()));
}

// Nothing may reach the board once its cells are gone: no tick and no mouse
// event, whatever happens while the controls are torn down.
void TMovePlate::FormDestroy()
{
    // The focus moves on while the window's children go, shortcuts first.
    disconnect(focusFollower_);
    Timer1.stop();
    PlayTimer.stop();
    DisconnectImage();
    model_->Board.FreeCells();
}

void TMovePlate::ImagePaintMouseDown(TMouseButton button, Qt::KeyboardModifiers modifiers, int, int)
{
    model_->MouseDown(button, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
}

void TMovePlate::ImagePaintMouseMove(int x, int y)
{
    model_->MouseMove(x, y);
    pointer_ = QPoint(x, y);
    ShowCellText();
}

void TMovePlate::ImagePaintMouseUp(TMouseButton button, int x, int y)
{
    model_->MouseUp(button, x, y);
}

void TMovePlate::Timer1Timer()
{
    model_->TimerTick();
}

void TMovePlate::B_PathClick()
{
    model_->FindPath();
}

void TMovePlate::PlayTimerTimer()
{
    const auto elapsed = std::chrono::microseconds(playClock_.nsecsElapsed() / 1000);
    playClock_.restart();
    model_->PlayTick(elapsed);
}

void TMovePlate::ToggleOpenList()
{
    if (!openList_) {
        openList_ = std::make_unique<TOpenListWindow>(this);
        if (Zoom() != MinZoom)
            openList_->SetZoom(Zoom());
        openList_->PlaceBeside(*this);
    }
    openList_->setVisible(!openList_->isVisible());
    SearchChanged();
}

void TMovePlate::ToggleShowSearch()
{
    model_->SetShowSearch(!model_->ShowSearch());
}

void TMovePlate::TogglePlaying()
{
    model_->SetPlaying(!model_->Playing());
}

void TMovePlate::StepSearch()
{
    model_->StepSearch();
}

void TMovePlate::FinishSearch()
{
    model_->FinishSearch();
}

void TMovePlate::NextComparison()
{
    model_->ChooseNextComparison();
}

void TMovePlate::ToggleComparisonShading()
{
    model_->SetShadeComparison(!model_->ShadeComparison());
}

void TMovePlate::ShowCellText()
{
    CellLabel.setText(pointer_ ? QString::fromStdString(model_->CellTextAt(pointer_->x(), pointer_->y())) : QString());
}

void TMovePlate::ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts)
{
    for (const TRect& part : parts) {
        const QRect rect(part.Left, part.Top, part.Width, part.Height);
        ImagePaint.CopyBitmapPart(bitmap, rect);
        ImagePaint.update(ImagePaint.OnScreen(rect));
    }
}

void TMovePlate::SetPlayTimerEnabled(bool enabled, int intervalMs)
{
    if (!enabled) {
        PlayTimer.stop();
        return;
    }
    PlayTimer.setInterval(intervalMs);
    if (!PlayTimer.isActive()) {
        playClock_.start();
        PlayTimer.start();
    }
}

// Only what the model says is shown: the controls follow its state.
void TMovePlate::SearchChanged()
{
    {
        const QSignalBlocker blockBox(ShowSearchBox);
        const QSignalBlocker blockButton(PlayButton);
        ShowSearchBox.setChecked(model_->ShowSearch());
        PlayButton.setChecked(model_->Playing());
    }
    ShowStatus(QString::fromStdString(model_->StatusText()));
    PlaceStatusLines();
    ShowCellText();
    if (openList_ && openList_->isVisible())
        openList_->ShowRows(OpenListRows(model_->Search), model_->Phase() == TSearchPhase::Stepping);
}

// The status line's text is its accessible name: a screen reader says it
// when it changes.
void TMovePlate::ShowStatus(const QString& status)
{
    if (status == StatusLabel.text())
        return;
    StatusLabel.setText(status);
    QAccessibleEvent changed(&StatusLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// A status that wraps to more lines than its place holds grows, and the
// cell line moves down below it, so that neither runs into the other; the
// cell line keeps what room is left.
void TMovePlate::PlaceStatusLines()
{
    const QRect statusPlace = layout_.Zoomed(StatusPlace);
    const QRect cellPlace = layout_.Zoomed(CellPlace);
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

void TMovePlate::BoardEdited()
{
    files_->BoardEdited();
}

void TMovePlate::CursorChanged()
{
    const auto frame = model_->CursorFrame();
    ImagePaint.SetFrame(
        frame ? std::optional(QRect(frame->Left, frame->Top, frame->Width, frame->Height)) : std::nullopt);
}

void TMovePlate::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(ImagePaint.Picture());
}

void TMovePlate::ShowHelp()
{
    files_->Dialogs().ShowHelp(this, HelpText());
}

void TMovePlate::closeEvent(QCloseEvent* event)
{
    if (files_->MayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

void TMovePlate::dragEnterEvent(QDragEnterEvent* event)
{
    if (TBoardFiles::DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMovePlate::dropEvent(QDropEvent* event)
{
    const auto path = TBoardFiles::DroppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    files_->OpenDroppedFile(*path);
}

void TMovePlate::ShowBitmap(const TBitmap& bitmap)
{
    ImagePaint.update();
    ImagePaint.CopyBitmap(bitmap);
}

void TMovePlate::SetTimerEnabled(bool enabled)
{
    if (!enabled)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

bool TMovePlate::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Move:
    case QEvent::Resize:
        FitOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// resize() sets the client size, and the frame is known only once a window
// manager has framed the shown window; without one, client and outer size
// are the same. Under Wayland Qt draws the decoration itself: its size is
// known as soon as the window is shown, and no move or resize follows.
void TMovePlate::FitOuterSize()
{
    if (outerSizeFitted_ || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    clientSize_ = OuterSize - frame;
    resize(layout_.Zoomed(clientSize_));
}

void TMovePlate::SetZoom(int zoom)
{
    if (zoom == layout_.Zoom())
        return;
    layout_.SetZoom(zoom);
    ImagePaint.SetZoom(zoom);
    PlaceStatusLines();
    resize(layout_.Zoomed(clientSize_));
    if (openList_)
        openList_->SetZoom(zoom);
    QToolTip::setFont(ZoomedFont(LaidOutTipFont(), zoom));
}

} // namespace vantrel
