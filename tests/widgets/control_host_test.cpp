/*
 * Checks the tie between a host widget and the control it shows: painting, repaint requests, size
 * in both directions, and what is left when either one is destroyed first. Colours are read from
 * grabbed images, and repaints are counted by a subclass of the host.
 */
#include "quillmark/widgets/control_host.h"

#include <optional>

#include <QHBoxLayout>

#include "quillmark/engine/shapes/shape_control.h"
#include "tests/support/widget_application.h"

namespace quillmark {
namespace {

// Opaque red with alpha in the top byte, as in a `QRgb`, so pixels compare with it directly.
constexpr TAlphaColor kRed = 0xFFFF0000;

class ControlHostTest : public WidgetTest {};

class CountingHost : public TKXControlHost {
 public:
  // Delivers the pending events first, then returns the paints since the last call and resets the
  // count.
  int TakePaints() {
    QApplication::processEvents();
    return std::exchange(paints_, 0);
  }

 private:
  void paintEvent(QPaintEvent* event) override {
    ++paints_;
    TKXControlHost::paintEvent(event);
  }

  int paints_ = 0;
};

QRgb Middle(QWidget& widget) { return widget.grab().toImage().pixel(widget.rect().center()); }

TEST_F(ControlHostTest, PaintsTheControlWhileItIsVisibleAndAlive) {
  TKXControlHost host;
  const QRgb background = host.palette().window().color().rgba();
  std::optional<TKXShape> shape(std::in_place);
  shape->SetColor(kRed);
  host.SetControl(&*shape);
  EXPECT_EQ(Middle(host), kRed);
  EXPECT_EQ(host.grab().toImage().pixel(1, 1), background);

  shape->SetVisible(false);
  EXPECT_EQ(Middle(host), background);

  shape->SetVisible(true);
  // The control dies before its host, which must drop its pointer before it resizes or paints
  // again.
  shape.reset();
  host.resize(30, 30);
  EXPECT_EQ(host.Control(), nullptr);
  EXPECT_EQ(Middle(host), background);
}

TEST_F(ControlHostTest, RepaintsForChangesOfItsOwnControlOnly) {
  TKXShape former;
  TKXShape shape;
  {
    CountingHost host;
    host.SetControl(&former);
    host.SetControl(&shape);
    host.show();
    ASSERT_GT(host.TakePaints(), 0);

    // The second `SetControl` released `former`, so changing it must not reach the host.
    former.SetColor(kRed);
    EXPECT_EQ(host.TakePaints(), 0);
    shape.ShapeProperties.SetShape(kxrshStar);
    EXPECT_EQ(host.TakePaints(), 1);
  }
  // The host is gone but the shape lives on, so a handler left behind would call into a dead
  // widget.
  EXPECT_FALSE(shape.OnRepaint);
}

TEST_F(ControlHostTest, WidgetAndControlKeepTheSameSize) {
  TKXShape shape;
  int resizes = 0;
  shape.OnResize = [&](TControl&) { ++resizes; };
  QWidget window;
  TKXControlHost host(&window);
  host.SetControl(&shape);
  window.show();
  EXPECT_EQ(host.size(), QSize(65, 65));

  host.resize(100, 40);
  EXPECT_EQ(shape.Size(), (TSizeF{100, 40}));
  // The test's own handler still runs with a host attached, and just once: passing the size on
  // doesn't bounce back as a second resize.
  EXPECT_EQ(resizes, 1);

  shape.SetSize({30, 50});
  EXPECT_EQ(host.size(), QSize(30, 50));
}

TEST_F(ControlHostTest, ALayoutStretchesTheControlWithoutRaisingItsHint) {
  TKXShape shape;
  QWidget window;
  QHBoxLayout layout(&window);
  // Without margins the host gets the whole 300 by 200 of the window.
  layout.setContentsMargins({});
  TKXControlHost host;
  host.SetControl(&shape);
  layout.addWidget(&host);
  window.resize(300, 200);
  window.show();

  EXPECT_EQ(shape.Size(), (TSizeF{300, 200}));
  // The hint keeps the control's size from before the stretch; if it followed to 300 by 200, the
  // layout would keep asking for that much.
  EXPECT_EQ(host.sizeHint(), QSize(65, 65));
}

}  // namespace
}  // namespace quillmark
