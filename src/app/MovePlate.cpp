#include "MovePlate.h"

#include "BoardFile.h"
#include "FileWriter.h"
#include "FontChoice.h"
#include "HelpText.h"
#include "MouseButton.h"
#include "PngWriter.h"
#include "SearchTexts.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QPalette>
#include <QShortcut>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace vantrel {

TMovePlate* MovePlate = nullptr;

namespace {

constexpr QColor Silver(0xC0, 0xC0, 0xC0);
constexpr int WindowFontPixels = 10;
constexpr int GroupBoxFontPixels = 11;
constexpr int LabelHeight = 13;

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

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The one local file dropped, or nothing.
std::optional<QString> DroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return std::nullopt;
    return data->urls().constFirst().toLocalFile();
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
    ConnectFileKeys();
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
    setWindowTitle(QStringLiteral("Vantrel Pathfinding"));
    resize(OuterSize);
    SetPaletteColor(*this, QPalette::Window, Silver);
    setFont(WindowFont(WindowFontPixels));
}

void TMovePlate::LayOutBoardPanel()
{
    Panel1.setObjectName(QStringLiteral("Panel1"));
    Panel1.setGeometry(6, 6, 763, 463);
    Panel1.SetColor(Silver);
    Panel1.SetCaption(QStringLiteral("Panel1"));

    ImagePaint.setObjectName(QStringLiteral("ImagePaint"));
    ImagePaint.setGeometry(2, 2, 758, 458);
}

void TMovePlate::LayOutControlPanel()
{
    Panel2.setObjectName(QStringLiteral("Panel2"));
    Panel2.setGeometry(6, 470, 763, 91);
    Panel2.SetColor(Qt::black);
    Panel2.SetCaption(QStringLiteral("Panel2"));

    B_Path.setObjectName(QStringLiteral("B_Path"));
    B_Path.setGeometry(30, 18, 73, 67);
    B_Path.setText(QStringLiteral("find Path"));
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
    GroupBox1.setGeometry(108, 12, 259, 73);
    GroupBox1.setTitle(QStringLiteral("Bedienung:"));
    GroupBox1.setFont(WindowFont(GroupBoxFontPixels));
    // The help texts are drawn in the system's window-background colour.
    const QColor textColour = palette().color(QPalette::Base);
    SetPaletteColor(GroupBox1, QPalette::WindowText, textColour);
    SetPaletteColor(GroupBox1, QPalette::Text, textColour);

    Label1.setObjectName(QStringLiteral("Label1"));
    PlaceLabel(Label1, QStringLiteral("linke Maustaste : Startpunkt versetzen"), {74, 12});
    Label2.setObjectName(QStringLiteral("Label2"));
    PlaceLabel(Label2, QStringLiteral("rechte Maustaste : Zielpunkt versetzen"), {66, 24});
    Label3.setObjectName(QStringLiteral("Label3"));
    PlaceLabel(Label3, QStringLiteral("mittlere Maustaste : Wand zeichnen"), {60, 42});
    Label4.setObjectName(QStringLiteral("Label4"));
    PlaceLabel(Label4, QString::fromUtf8(u8"mittlere Maustaste + Shift : Wand l\u00f6schen"), {29, 54});
}

// A label takes the size of its text and keeps its laid-out place, unless
// the text would run into the group box's right frame: then it moves left
// just far enough to show whole.
void TMovePlate::PlaceLabel(QLabel& label, const QString& caption, QPoint laidOut)
{
    label.setText(caption);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QSize text = label.sizeHint();
    const int insideRight = GroupBox1.contentsRect().right() + 1;
    const int left = std::min(laidOut.x(), insideRight - text.width());
    label.setGeometry(left, laidOut.y(), text.width(), std::max(LabelHeight, text.height()));
}

// In the free part of Panel2, right of the help texts. None of these takes
// the focus, so that "find Path" stays the only tab stop and keeps Space,
// Return and Enter; the keys V, N, P, L and Esc reach them from anywhere.
void TMovePlate::LayOutSearchControls()
{
    const QColor textColour = palette().color(QPalette::Base);
    const auto place = [&textColour](QWidget& control, const char* name, const QRect& geometry, const char8_t* tip) {
        control.setObjectName(QLatin1String(name));
        control.setGeometry(geometry);
        control.setFocusPolicy(Qt::NoFocus);
        control.setToolTip(QString::fromUtf8(tip));
        SetPaletteColor(control, QPalette::WindowText, textColour);
    };
    place(ShowSearchBox, "ShowSearchBox", {378, 8, 92, 20}, u8"Geschlossene Zellen grau, offene türkis (Taste V)");
    ShowSearchBox.setText(QStringLiteral("Suche zeigen"));
    place(StepButton, "StepButton", {474, 6, 56, 24}, u8"Ein Schritt der Suche (Taste N)");
    StepButton.setText(QStringLiteral("Schritt"));
    place(PlayButton, "PlayButton", {534, 6, 56, 24}, u8"Schritte nacheinander, noch einmal: Pause (Taste P); Esc: zu Ende");
    PlayButton.setText(QStringLiteral("Ablauf"));
    PlayButton.setCheckable(true);
    place(SpeedSlider, "SpeedSlider", {596, 8, 104, 20}, u8"Tempo: Schritte je Sekunde");
    SpeedSlider.setRange(0, PlaySpeedNotches);
    place(SpeedLabel, "SpeedLabel", {704, 8, 54, 20}, u8"Schritte je Sekunde");
    place(StatusLabel, "StatusLabel", {378, 32, 380, 28},
        u8"A: Vergleichssuche wechseln (keine, A*, Dijkstra, Breitensuche, gierig); Umschalt+A: ihre Zellen zeigen");
    StatusLabel.setWordWrap(true);
    StatusLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(CellLabel, "CellLabel", {378, 60, 380, 28}, u8"");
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
    AddKey(Qt::Key_V, std::bind_front(&TMovePlate::ToggleShowSearch, this));
    AddKey(Qt::Key_N, std::bind_front(&TMovePlate::StepSearch, this));
    AddKey(Qt::Key_P, std::bind_front(&TMovePlate::TogglePlaying, this));
    AddKey(Qt::Key_L, std::bind_front(&TMovePlate::ToggleOpenList, this));
    AddKey(Qt::Key_Escape, std::bind_front(&TMovePlate::FinishSearch, this));
    AddKey(Qt::Key_A, std::bind_front(&TMovePlate::NextComparison, this));
    AddKey(QKeySequence(Qt::SHIFT | Qt::Key_A), std::bind_front(&TMovePlate::ToggleComparisonShading, this));
}

// Ctrl+C copies the board's picture only from the main window, so that the
// open-list window keeps the key for itself.
void TMovePlate::ConnectFileKeys()
{
    AddKey(QKeySequence(QStringLiteral("Ctrl+O")), std::bind_front(&TMovePlate::OpenBoard, this));
    AddKey(QKeySequence(QStringLiteral("Ctrl+S")), std::bind_front(&TMovePlate::SaveBoard, this));
    AddKey(QKeySequence(QStringLiteral("Ctrl+Shift+S")), std::bind_front(&TMovePlate::SaveBoardAs, this));
    AddKey(QKeySequence(QStringLiteral("Ctrl+E")), std::bind_front(&TMovePlate::ExportPicture, this));
    AddKey(QKeySequence(QStringLiteral("Ctrl+C")), std::bind_front(&TMovePlate::CopyPicture, this),
        Qt::WindowShortcut);
    AddKey(QKeySequence(Qt::Key_F1), std::bind_front(&TMovePlate::ShowHelp, this));
    ImagePaint.setToolTip(HelpText());
    setAcceptDrops(true);
}

// Application-wide, so that the keys work in the open-list window too.
void TMovePlate::AddKey(const QKeySequence& key, const std::function<void()>& action, Qt::ShortcutContext context)
{
    auto* const shortcut = new QShortcut(key, this);
    shortcut->setContext(context);
    connect(shortcut, &QShortcut::activated, this, action);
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
    // The layout's silver window and black Panel2 are only what shows before
    // the window is created: at creation the window turns black and Panel2
    // takes the system's tooltip-text colour, which GroupBox1 follows.
    SetPaletteColor(*MovePlate, QPalette::Window, Qt::black);
    MovePlate->Panel2.SetColor(palette().color(QPalette::ToolTipText));
    model_->WallErasing = false;
    SpeedSlider.setValue(NotchForPlaySpeed(model_->PlaySpeed()));
}

// Nothing may reach the board once its cells are gone: no tick and no mouse
// event, whatever happens while the controls are torn down.
void TMovePlate::FormDestroy()
{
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
        ImagePaint.update(rect);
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
    StatusLabel.setText(QString::fromStdString(model_->StatusText()));
    ShowCellText();
    if (openList_ && openList_->isVisible())
        openList_->ShowRows(OpenListRows(model_->Search), model_->Phase() == TSearchPhase::Stepping);
}

void TMovePlate::BoardEdited()
{
    document_.BoardChanged(BoardFileText());
    ShowTitle();
}

void TMovePlate::OpenBoard()
{
    if (!MayDiscardChanges())
        return;
    if (const auto path = dialogs_->AskOpenPath(this, QString::fromStdString(document_.Path())))
        OpenBoardFile(*path);
}

bool TMovePlate::SaveBoard()
{
    if (!document_.HasFile())
        return SaveBoardAs();
    return SaveBoardFile(QString::fromStdString(document_.Path()));
}

bool TMovePlate::SaveBoardAs()
{
    const auto path = dialogs_->AskSavePath(this, QString::fromStdString(document_.Path()));
    return path && SaveBoardFile(*path);
}

void TMovePlate::ExportPicture()
{
    QString suggested;
    if (document_.HasFile()) {
        const QFileInfo board(QString::fromStdString(document_.Path()));
        suggested = board.absolutePath() + QLatin1Char('/') + board.completeBaseName() + QStringLiteral(".png");
    }
    if (const auto path = dialogs_->AskPicturePath(this, suggested))
        ExportPictureFile(*path);
}

void TMovePlate::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(ImagePaint.Picture());
}

void TMovePlate::ShowHelp()
{
    dialogs_->ShowHelp(this, HelpText());
}

bool TMovePlate::OpenBoardFile(const QString& path)
{
    TBoard board;
    const TReadRule regularOnly{TSpecialFiles::Refused, {}};
    if (const auto error
        = LoadBoardFile(LocalPath(path), model_->Board.RowCount, model_->Board.ColCount, board, regularOnly)) {
        dialogs_->ShowError(this,
            QString::fromUtf8(u8"Das Brett „%1“ kann nicht geöffnet werden:\n%2")
                .arg(FileNameOf(path), QString::fromStdString(PlacedMessage(LocalPath(path), *error))));
        return false;
    }
    ShowOpenedBoard(board, path);
    return true;
}

bool TMovePlate::SaveBoardFile(const QString& path)
{
    if (const auto error = vantrel::SaveBoardFile(LocalPath(path), model_->Board, TSpecialFiles::Refused)) {
        dialogs_->ShowError(this,
            QString::fromUtf8(u8"Das Brett „%1“ kann nicht gespeichert werden:\n%2")
                .arg(FileNameOf(path), QString::fromStdString(PlacedMessage(LocalPath(path), {0, 0, *error}))));
        return false;
    }
    document_.Attach(LocalPath(path), BoardFileText());
    ShowTitle();
    return true;
}

bool TMovePlate::ExportPictureFile(const QString& path)
{
    const TBitmap& picture = model_->BoardBitmap;
    const auto error = WriteFileSafely(
        LocalPath(path), [&picture](const TByteSink& sink) { return WritePng(picture, sink); }, TSpecialFiles::Refused);
    if (!error)
        return true;
    dialogs_->ShowError(this,
        QString::fromUtf8(u8"Das Bild „%1“ kann nicht gespeichert werden:\n%2")
            .arg(FileNameOf(path), QString::fromStdString(*error)));
    return false;
}

void TMovePlate::ShowOpenedBoard(const TBoard& board, const QString& path)
{
    model_->LoadBoard(board);
    document_.Attach(LocalPath(path), BoardFileText());
    ShowTitle();
}

bool TMovePlate::MayDiscardChanges()
{
    if (!document_.Modified())
        return true;
    switch (dialogs_->AskToSave(this, QString::fromStdString(document_.Name()))) {
    case TSaveAnswer::Save:
        return SaveBoard();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

void TMovePlate::ShowTitle()
{
    const QString title = QString::fromStdString(document_.Title());
    if (windowTitle() != title)
        setWindowTitle(title);
}

std::string TMovePlate::BoardFileText() const
{
    return WriteBoard(model_->Board, TPathMarks::Omitted);
}

void TMovePlate::closeEvent(QCloseEvent* event)
{
    if (MayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

void TMovePlate::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMovePlate::dropEvent(QDropEvent* event)
{
    const auto path = DroppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    if (MayDiscardChanges())
        OpenBoardFile(*path);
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
    resize(OuterSize - frame);
}

} // namespace vantrel
