#include "MovePlate.h"

#include "plate/WindowLanguage.h"
#include "plate/WindowTexts.h"

#include "HelpText.h"
#include "KeySequence.h"
#include "Language.h"
#include "MouseButton.h"
#include "ProgramIcon.h"
#include "ToolWindows.h"
#include "WidgetLook.h"
#include "plate/SearchTexts.h"
#include "plate/WhyView.h"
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

#include <chrono>
#include <string>

namespace vantrel {

TMovePlate* MovePlate = nullptr;

namespace {

// The tooltips' font as the program had it before any zoom: one for all
// of the program's tooltips.
const QFont& LaidOutTipFont()
{
    static const QFont font = QToolTip::font();
    return font;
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

void TMovePlate::ConnectHandlers()
{
    ImagePaint.OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        if (const auto pressed = MouseButtonFrom(button))
            ImagePaintMouseDown(*pressed, modifiers, at.x(), at.y());
    };
    ImagePaint.OnMouseMove = [this](QPoint at) { ImagePaintMouseMove(at.x(), at.y()); };
    ImagePaint.OnPaintAtPitch = [this](TBitmap& bitmap, int pitch) { model_->PaintAtPitch(bitmap, pitch); };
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
        ShowPointed();
    };
    connect(&ShowSearchBox, &QCheckBox::clicked, this, [this](bool checked) { model_->SetShowSearch(checked); });
    connect(&StepButton, &QPushButton::clicked, this, [this] { model_->Perform(TPlateAction::Step); });
    connect(&PlayButton, &QPushButton::clicked, this, [this] { model_->Perform(TPlateAction::Play); });
    connect(&SpeedSlider, &QSlider::valueChanged, this, [this](int notch) {
        model_->SetPlaySpeedNotch(notch);
        ShowSpeed();
    });
    connect(&PlayTimer, &QTimer::timeout, this, &TMovePlate::PlayTimerTimer);
}

// Application-wide, so that the keys work in the open-list window too; but
// Ctrl+C copies the board's picture only from the main window, so that the
// open-list window keeps the key for itself, and so do the board's keys.
void TMovePlate::ConnectKeys()
{
    for (const TWindowKey& row : WindowKeys) {
        const bool boardKey = row.Scope == TKeyScope::WindowBoard;
        const bool windowKey = boardKey || row.Action == TWindowAction(THostAction::CopyPicture);
        for (const TKeyChord& chord : row.Chords()) {
            auto* const shortcut = new QShortcut(KeySequenceOf(chord), this);
            shortcut->setContext(windowKey ? Qt::WindowShortcut : Qt::ApplicationShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, action = row.Action] { model_->Perform(action); });
            if (boardKey)
                boardKeys_.push_back(shortcut);
        }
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

void TMovePlate::Perform(THostAction action)
{
    switch (action) {
    case THostAction::OpenList:
        ToggleOpenList();
        break;
    case THostAction::Why:
        ToggleWhy();
        break;
    case THostAction::NewBoard:
        files_->NewBoard();
        break;
    case THostAction::KeptBoard:
        files_->RestoreKeptBoard();
        break;
    case THostAction::OpenBoard:
        files_->OpenBoard();
        break;
    case THostAction::SaveBoard:
        files_->SaveBoard();
        break;
    case THostAction::SaveBoardAs:
        files_->SaveBoardAs();
        break;
    case THostAction::ExportPicture:
        files_->ExportPicture();
        break;
    case THostAction::CopyPicture:
        CopyPicture();
        break;
    case THostAction::ZoomIn:
        SetZoom(ZoomedIn(Zoom()));
        break;
    case THostAction::ZoomOut:
        SetZoom(ZoomedOut(Zoom()));
        break;
    case THostAction::ZoomReset:
        SetZoom(MinZoom);
        break;
    case THostAction::FullScreen:
        ToggleFullScreen();
        break;
    case THostAction::Help:
        ShowHelp();
        break;
    }
}

void TMovePlate::DisconnectImage()
{
    ImagePaint.OnMouseDown = nullptr;
    ImagePaint.OnMouseMove = nullptr;
    ImagePaint.OnMouseUp = nullptr;
    ImagePaint.OnMouseLeave = nullptr;
    ImagePaint.OnPaintAtPitch = nullptr;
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
    SpeedSlider.setValue(model_->PlaySpeedNotch());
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
    ShowPointed();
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
    ToggleToolWindow(openList_, *this, Zoom());
    SearchChanged();
}

void TMovePlate::ToggleWhy()
{
    ToggleToolWindow(why_, *this, Zoom());
    SearchChanged();
}

void TMovePlate::ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts)
{
    for (const TRect& part : parts) {
        const QRect rect(part.Left, part.Top, part.Width, part.Height);
        ImagePaint.CopyBitmapPart(bitmap, rect);
        ImagePaint.UpdatePart(rect);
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
        const QSignalBlocker blockSlider(SpeedSlider);
        ShowSearchBox.setChecked(model_->ShowSearch());
        PlayButton.setChecked(model_->Playing());
        PlayButton.setText(WindowText(model_->Playing() ? PauseCaption : PlayCaption));
        SpeedSlider.setValue(model_->PlaySpeedNotch());
    }
    ShowSpeed();
    ShowStatus(StatusShown());
    PlaceStatusLines();
    ShowPointed();
    if (openList_ && openList_->isVisible())
        openList_->ShowRows(model_->ShownOpenList(), model_->Phase() == TSearchPhase::Stepping);
    if (why_ && why_->isVisible())
        why_->Show(WhyViewOf(*model_));
}

QString TMovePlate::StatusShown() const
{
    const std::string status = model_->StatusText();
    return QString::fromStdString(zoomNote_.empty() ? status : status + '\n' + zoomNote_);
}

void TMovePlate::ShowSpeed()
{
    SpeedLabel.setText(QString::fromStdString(PlaySpeedText(model_->PlaySpeed())));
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

void TMovePlate::BoardEdited()
{
    files_->BoardEdited();
}

void TMovePlate::CursorChanged()
{
    const auto frame = model_->CursorFrame();
    ImagePaint.SetFrame(
        frame ? std::optional(QRect(frame->Left, frame->Top, frame->Width, frame->Height)) : std::nullopt);
    ShowOverlays();
}

void TMovePlate::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(ImagePaint.Picture());
}

void TMovePlate::ShowHelp()
{
    files_->Dialogs().ShowHelp(this, HelpText());
}

// A board of no file is kept rather than asked about.
void TMovePlate::closeEvent(QCloseEvent* event)
{
    if (!files_->MayDiscardChanges()) {
        event->ignore();
        return;
    }
    files_->KeepHandDrawnBoard();
    event->accept();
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
        if (FillsItsArea())
            FitZoom();
        break;
    case QEvent::WindowStateChange:
        if (FillsItsArea() || layout_.Origin() != QPoint())
            FitZoom();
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
    FitZoom();
}

void TMovePlate::SetZoom(double zoom)
{
    wantedZoom_ = zoom;
    FitZoom();
}

void TMovePlate::ToggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

bool TMovePlate::FillsItsArea() const
{
    return isFullScreen();
}

namespace {

TZoomArea AreaOf(QSize size)
{
    return {size.width(), size.height()};
}

} // namespace

// A full-screen window fills itself with the layout, centred; any other
// takes the wanted zoom, or the largest step below it that fits its
// screen, and a plain one its size. Until the window manager has framed
// the window, its frame is taken to be what the outer size leaves: nothing
// before it is shown.
void TMovePlate::FitZoom()
{
    if (FillsItsArea()) {
        zoomNote_.clear();
        const double zoom = ZoomThatFills(AreaOf(clientSize_), AreaOf(size()));
        const QSize zoomed(qRound(clientSize_.width() * zoom), qRound(clientSize_.height() * zoom));
        ApplyZoom(zoom, QPoint((width() - zoomed.width()) / 2, (height() - zoomed.height()) / 2));
        return;
    }
    const QSize frame = outerSizeFitted_ ? frameGeometry().size() - size() : OuterSize - clientSize_;
    const double zoom
        = ZoomThatFits(wantedZoom_, AreaOf(clientSize_), AreaOf(frame), AreaOf(screen()->availableGeometry().size()));
    zoomNote_ = zoom < wantedZoom_
        ? Filled(Translated("Zoom %1 passt nicht auf den Bildschirm: Zoom %2"), {ZoomName(wantedZoom_), ZoomName(zoom)})
        : std::string();
    ApplyZoom(zoom, {});
    if (windowState() == Qt::WindowNoState)
        resize(layout_.Zoomed(clientSize_));
}

void TMovePlate::ApplyZoom(double zoom, QPoint origin)
{
    layout_.SetZoom(zoom, origin);
    ImagePaint.SetZoom(zoom);
    ShowStatus(StatusShown());
    PlaceStatusLines();
    if (openList_)
        openList_->SetZoom(zoom);
    if (why_)
        why_->SetZoom(zoom);
    QToolTip::setFont(ZoomedFont(LaidOutTipFont(), zoom));
}

} // namespace vantrel
