#pragma once

#include "BoardFiles.h"
#include "GroupBox.h"
#include "Image.h"
#include "OpenListWindow.h"
#include "Panel.h"
#include "WhyWindow.h"
#include "ZoomLayout.h"
#include "plate/PlateModel.h"
#include "plate/WindowKeys.h"
#include "plate/WindowZoom.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSize>
#include <QSlider>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The program's main window: the board image above, the button and the help
// texts below, and beside them the controls that show and step through the
// search. The board and its rules live in TPlateModel; the handlers here
// only pass events on to it.
class TMovePlate : public QWidget, public TPlateHost {
public:
    // Frame included, where a window manager draws one.
    static constexpr QSize OuterSize{800, 600};

    TMovePlate();
    ~TMovePlate() override;

    // Parents are declared before their children, so that the children go first.
    TPanel Panel1{this};
    TImage ImagePaint{&Panel1};
    TPanel Panel2{this};
    QPushButton B_Path{&Panel2};
    QTimer Timer1{this};
    TGroupBox GroupBox1{&Panel2};
    QLabel Label1{&GroupBox1};
    QLabel Label2{&GroupBox1};
    QLabel Label3{&GroupBox1};
    QLabel Label4{&GroupBox1};
    QCheckBox ShowSearchBox{&Panel2};
    QPushButton StepButton{&Panel2};
    QPushButton PlayButton{&Panel2};
    QSlider SpeedSlider{Qt::Horizontal, &Panel2};
    QLabel SpeedLabel{&Panel2};
    QLabel StatusLabel{&Panel2};
    QLabel CellLabel{&Panel2};
    QTimer PlayTimer{this};

    TPlateModel& Model() { return *model_; }
    const TPlateModel& Model() const { return *model_; }

    // Opening, saving and exporting; made with the model.
    TBoardFiles& Files() { return *files_; }

    void ImagePaintMouseDown(TMouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void ImagePaintMouseMove(int x, int y);
    void ImagePaintMouseUp(TMouseButton button, int x, int y);
    void Timer1Timer();
    void B_PathClick();
    void PlayTimerTimer();
    // The tool window "Offene Liste", made when first shown; null before.
    TOpenListWindow* OpenListWindow() const { return openList_.get(); }
    void ToggleOpenList();
    // The tool window "Warum?", made when first shown; null before.
    TWhyWindow* WhyWindow() const { return why_.get(); }
    void ToggleWhy();

    void CopyPicture();
    void ShowHelp();

    // The whole window shown zoom times larger, from MinZoom to MaxZoom: the
    // zoom asked for, or the largest step below it that fits the screen,
    // which the status line then says. A full-screen window takes the zoom
    // that fills it, centred, and the asked one again once it is not.
    double Zoom() const { return layout_.Zoom(); }
    void SetZoom(double zoom);
    void ToggleFullScreen();

    void ShowBitmap(const TBitmap& bitmap) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts) override;
    void SetPlayTimerEnabled(bool enabled, int intervalMs) override;
    void SearchChanged() override;
    void BoardEdited() override;
    void CursorChanged() override;
    void Perform(THostAction action) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LayOutWindow();
    void LayOutBoardPanel();
    void LayOutControlPanel();
    void LayOutHelpTexts();
    void PlaceLabel(QLabel& label, const QString& caption, QPoint laidOut);
    void FitLabel(QLabel& label, QPoint laidOut);
    void LayOutSearchControls();
    void ConnectHandlers();
    void ConnectSearchControls();
    void ConnectKeys();
    void FollowFocus(QWidget* focused);
    // What follows the pointer: the cell line, and the overlays with the
    // estimate of the cell under it.
    void ShowPointed();
    void ShowOverlays();
    void ShowSpeed();
    void ShowStatus(const QString& status);
    void PlaceStatusLines();
    void DisconnectImage();
    void FormCreate();
    void FormDestroy();
    void FitOuterSize();
    bool FillsItsArea() const;
    void FitZoom();
    void ApplyZoom(double zoom, QPoint origin);
    QString StatusShown() const;

    // The controls' places and fonts at the window's zoom.
    TZoomLayout layout_;
    std::unique_ptr<TPlateModel> model_;
    std::unique_ptr<TOpenListWindow> openList_;
    std::unique_ptr<TWhyWindow> why_;
    std::unique_ptr<TBoardFiles> files_;
    QElapsedTimer playClock_;
    // The image position under the pointer, while it is over the image.
    std::optional<QPoint> pointer_;
    // The keys of the board's cursor and of the speed slider.
    std::vector<QShortcut*> boardKeys_;
    QMetaObject::Connection focusFollower_;
    bool outerSizeFitted_ = false;
    double wantedZoom_ = MinZoom;
    // What the status line says after the search's status: that the wanted
    // zoom did not fit.
    std::string zoomNote_;
    // The client area at zoom 1: the outer size less the frame, once known.
    QSize clientSize_ = OuterSize;
};

// The one window of the program, set as soon as its construction starts.
extern TMovePlate* MovePlate;

} // namespace vantrel
