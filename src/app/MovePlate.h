#pragma once

#include "Image.h"
#include "Panel.h"
#include "PlateModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace vantrel {

// The program's one window: the board image above, the button and the help
// texts below. The board and its rules live in TPlateModel; the handlers
// here only pass events on to it.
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
    QGroupBox GroupBox1{&Panel2};
    QLabel Label1{&GroupBox1};
    QLabel Label2{&GroupBox1};
    QLabel Label3{&GroupBox1};
    QLabel Label4{&GroupBox1};

    TPlateModel& Model() { return *model_; }
    const TPlateModel& Model() const { return *model_; }

    void ImagePaintMouseDown(TMouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void ImagePaintMouseMove(int x, int y);
    void ImagePaintMouseUp(TMouseButton button, int x, int y);
    void Timer1Timer();
    void B_PathClick();

    void ShowBitmap(const TBitmap& bitmap) override;
    void SetTimerEnabled(bool enabled) override;

protected:
    bool event(QEvent* event) override;

private:
    void LayOutWindow();
    void LayOutBoardPanel();
    void LayOutControlPanel();
    void LayOutHelpTexts();
    void PlaceLabel(QLabel& label, const QString& caption, QPoint laidOut);
    void ConnectHandlers();
    void DisconnectImage();
    void FormCreate();
    void FormDestroy();
    void FitOuterSize();

    std::unique_ptr<TPlateModel> model_;
    bool outerSizeFitted_ = false;
};

// The one window of the program, set as soon as its construction starts.
extern TMovePlate* MovePlate;

} // namespace vantrel
