#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "app/picture_box.h"

namespace vantrel {
namespace {

struct Pair {
  const char* label;
  const char* control;
};

// The label above each box; as its buddy it gives the box its accessible name.
constexpr Pair kBoxLabels[] = {{"Label6", "Text3"}, {"Label5", "Text1"}, {"Label4", "Text2"}};

// The label under each button says what the button needs.
constexpr Pair kButtonLabels[] = {
    {"Label1", "Command1"},     {"Label2", "Command2"}, {"Label3", "Command3"},
    {"Label7", "Command4"},     {"Label8", "Command5"}, {"Label9", "RC4Encipher"},
    {"Label10", "RC4Decipher"},
};

struct Picture {
  const char* name;
  const char* shows;
};

constexpr Picture kPictures[] = {
    {"Picture1", "Background picture"},
    {"Picture2", "Turning globe"},
    {"Picture3", "Radar screen"},
    {"Picture4", "Scrolling hexadecimal digits"},
};

const QString kDecoration = QStringLiteral("Decoration");

// A picture box is a graphic whether or not it holds a frame yet; as a QLabel it would count as
// static text until the animation's first tick.
QAccessibleInterface* PictureBoxInterface(const QString& key, QObject* object) {
  if (key != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
  auto* picture = qobject_cast<PictureBox*>(object);
  return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

template <typename Control>
Control& Child(QWidget& window, const char* name) {
  auto* child = window.findChild<Control*>(QString::fromLatin1(name));
  Q_ASSERT(child);
  return *child;
}

}  // namespace

void DescribeControls(QWidget& window) {
  // Before any interface of a picture box is asked for and cached.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(PictureBoxInterface);
    return true;
  }();

  for (const Pair& pair : kBoxLabels)
    Child<QLabel>(window, pair.label).setBuddy(&Child<QWidget>(window, pair.control));
  for (const Pair& pair : kButtonLabels) {
    Child<QWidget>(window, pair.control)
        .setAccessibleDescription(Child<QLabel>(window, pair.label).text());
  }
  for (const Picture& picture : kPictures) {
    QWidget& box = Child<QWidget>(window, picture.name);
    box.setAccessibleName(QString::fromLatin1(picture.shows));
    box.setAccessibleDescription(kDecoration);
  }
}

}  // namespace vantrel
