/*
 * Looks up SVG icons by name among the resources and draws the mouse pointer for a pick. Two
 * tables drive the pointer: the cursor's type decides whether there is a badge at all and which
 * sign it bears, and its element only adds a small icon, fetched through the same lookup by name.
 */
#include "Icons.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <map>

#include "ZORSystem.h"

namespace {

constexpr int kCursorSize = 40;
const QRect kRoleBadge(14, 6, 14, 14);
// Starts at y = 22, below the role badge, which ends at 6 + 14 = 20, and ends at 38, still inside
// the 40-pixel picture.
const QRect kElementBadge(12, 22, 16, 16);

const std::map<ZORMeasCursorType, const char*> kRoleSigns = {
    {ZORMeasCursorType::Item, "?"},        {ZORMeasCursorType::Reference, "1"},
    {ZORMeasCursorType::Target, "2"},      {ZORMeasCursorType::FirstPoint, "1"},
    {ZORMeasCursorType::SecondPoint, "2"}, {ZORMeasCursorType::ThirdPoint, "3"},
    {ZORMeasCursorType::AxisSystem, "A"},  {ZORMeasCursorType::AddItem, "+"},
    {ZORMeasCursorType::RemoveItem, "−"},  {ZORMeasCursorType::Coordinates, "x"}};

const std::map<ZORMeasurableName, const char*> kElementIcons = {
    {ZORMeasurableName::Volume, "I_Body"},
    {ZORMeasurableName::Surface, "I_Surface"},
    {ZORMeasurableName::Cylinder, "I_Cylinder"},
    {ZORMeasurableName::Sphere, "I_Sphere"},
    {ZORMeasurableName::Cone, "I_Cone"},
    {ZORMeasurableName::Plane, "I_Plane"},
    {ZORMeasurableName::Curve, "I_Curve"},
    {ZORMeasurableName::Circle, "I_Circle"},
    {ZORMeasurableName::Line, "I_Line"},
    {ZORMeasurableName::Point, "I_Point"},
    {ZORMeasurableName::AxisSystem, "I_AxisSystem"}};

// Cuts at the first dot, so "I_Open.bmp" and "I_Open" both lead to "I_Open.svg"; without a dot,
// `find` gives npos and `substr` keeps the whole name.
QString IconFile(const std::string& name) {
  return QString::fromStdString(ResourcePath("icons/" + name.substr(0, name.find('.')) + ".svg"));
}

}  // namespace

QIcon IconNamed(const std::string& name) {
  const QString file = IconFile(name);
  return !name.empty() && QFile::exists(file) ? QIcon(file) : QIcon();
}

QSize NaturalIconSize(const std::string& name) { return QImageReader(IconFile(name)).size(); }

QCursor CursorFor(const ZORCursor& cursor) {
  const auto role = kRoleSigns.find(cursor.type);
  if (role == kRoleSigns.end()) return Qt::ArrowCursor;

  QPixmap picture(kCursorSize, kCursorSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.drawPolygon(QPolygon({{1, 1}, {1, 17}, {5, 13}, {12, 12}}));
  painter.drawEllipse(kRoleBadge);
  painter.drawText(kRoleBadge, Qt::AlignCenter, role->second);
  if (const auto element = kElementIcons.find(cursor.element); element != kElementIcons.end()) {
    IconNamed(element->second).paint(&painter, kElementBadge);
  }
  // The hot spot (1, 1) is the tip of the arrow polygon, so a click lands where the arrow points.
  return QCursor(picture, 1, 1);
}
