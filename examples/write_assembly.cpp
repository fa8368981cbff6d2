// Writes the example assembly: a shaft with a flange, carried by two bearing blocks on a base
// plate. usage: write_assembly FILE.step

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Millimetres and degrees.
constexpr double kPlateThickness = 12;
// Also the height at which the bolt heads rest, measured from the underside of a block.
constexpr double kFootThickness = 10;
constexpr double kShaftHeight = 45;  // above the plate
constexpr double kShaftRadius = 10;
constexpr double kBlockOffset = 45;  // along the shaft, from its middle
constexpr double kBoltOffset = 32;   // across the shaft
constexpr double kBoltRadius = 4;
// Used both for the bolt holes in the base plate and for placing the spindle. The two must agree,
// or the bolts would miss their holes.
constexpr double kSpindleTurn = 20;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Turns about the part's own Z axis first, then shifts. The order of the calls matters:
// SetRotation overwrites the translation, while SetTranslationPart leaves the rotation alone.
gp_Trsf Placement(const gp_Vec& shift, double turnAboutZ = 0) {
  gp_Trsf placement;
  placement.SetRotation(gp::OZ(), Radians(turnAboutZ));
  placement.SetTranslationPart(shift);
  return placement;
}

TopoDS_Shape Rod(const gp_Pnt& base, const gp_Dir& axis, double radius, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(base, axis), radius, length).Shape();
}

TopoDS_Shape Cut(const TopoDS_Shape& stock, const TopoDS_Shape& tool) {
  return BRepAlgoAPI_Cut(stock, tool).Shape();
}

// A fuse leaves seams where faces of the two shapes continue each other. Unifying merges them, so
// that the flush ends of the post and the round top of a block, for example, become one face each.
TopoDS_Shape Join(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  ShapeUpgrade_UnifySameDomain unified(BRepAlgoAPI_Fuse(first, second).Shape());
  unified.Build();
  return unified.Shape();
}

// The corners must lie in one plane and follow the outline in order. Close adds the last side, so
// the first corner is not repeated.
TopoDS_Shape Polygon(const std::vector<gp_Pnt>& corners) {
  BRepBuilderAPI_MakePolygon outline;
  for (const gp_Pnt& corner : corners) outline.Add(corner);
  outline.Close();
  return BRepBuilderAPI_MakeFace(outline.Wire()).Shape();
}

// The profile's points are (position along X, radius).
TopoDS_Shape Turned(const std::vector<gp_XY>& profile) {
  std::vector<gp_Pnt> corners;
  // The radius becomes Z, which puts the profile in the XZ plane, ready for a full turn about X. A
  // profile that ends on radius 0 gives a solid bar; one that stays off the axis leaves a bore.
  for (const gp_XY& point : profile) corners.emplace_back(point.X(), 0, point.Y());
  return BRepPrimAPI_MakeRevol(Polygon(corners), gp::OX()).Shape();
}

// Centred on the Z axis, standing on z = 0, its upright edges rounded.
TopoDS_Shape RoundedSlab(double length, double width, double thickness, double radius) {
  const TopoDS_Shape slab =
      BRepPrimAPI_MakeBox(gp_Pnt(-length / 2, -width / 2, 0), length, width, thickness).Shape();
  BRepFilletAPI_MakeFillet fillet(slab);
  for (TopExp_Explorer edges(slab, TopAbs_EDGE); edges.More(); edges.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
    const double rise = BRep_Tool::Pnt(TopExp::LastVertex(edge)).Z() -
                        BRep_Tool::Pnt(TopExp::FirstVertex(edge)).Z();
    // An upright edge rises by the whole thickness and a level one by 0, so half the thickness
    // tells them apart. The absolute value is needed because an edge may run downwards.
    if (std::abs(rise) > thickness / 2) fillet.Add(radius, edge);
  }
  return fillet.Shape();
}

// The four bolt holes are turned with the spindle, while the corner holes stay square to the
// plate. The bolt hole at (45, 32), for instance, moves to about (31.3, 45.5).
TopoDS_Shape BasePlate() {
  TopoDS_Shape plate = RoundedSlab(200, 140, kPlateThickness, 15);
  const gp_Trsf spindle = Placement({}, kSpindleTurn);
  for (const double along : {-1.0, 1.0}) {
    for (const double across : {-1.0, 1.0}) {
      const gp_Pnt bolt =
          gp_Pnt(along * kBlockOffset, across * kBoltOffset, 0).Transformed(spindle);
      plate = Cut(plate, Rod(bolt, gp::DZ(), kBoltRadius, kPlateThickness));
      plate = Cut(plate, Rod({along * 85, across * 55, 0}, gp::DZ(), 5.5, kPlateThickness));
    }
  }
  return Cut(plate, Rod(gp::Origin(), gp::DZ(), 20, kPlateThickness));
}

// A foot, a post and a round top along X are joined, and the holes are cut afterwards. The bore
// has to come last, since joining the post or the top after it would fill it again. The post is 40
// wide and the top has radius 20, so the sides run smoothly into the curve.
TopoDS_Shape BearingBlock() {
  const TopoDS_Shape post = BRepPrimAPI_MakeBox(gp_Pnt(-9, -20, 0), 18, 40, kShaftHeight).Shape();
  TopoDS_Shape block = Join(RoundedSlab(26, 86, kFootThickness, 6), post);
  block = Join(block, Rod({-9, 0, kShaftHeight}, gp::DX(), 20, 18));
  for (const double across : {-kBoltOffset, kBoltOffset}) {
    // Half a millimetre wider in radius than the bolt. The holes in the base plate have exactly
    // the bolt's radius.
    block = Cut(block, Rod({0, across, 0}, gp::DZ(), kBoltRadius + 0.5, kFootThickness));
  }
  return Cut(block, Rod({-9, 0, kShaftHeight}, gp::DX(), kShaftRadius, 18));
}

// The thick middle runs from -35 to 35. The blocks are centred at 45 and are 18 long, so their
// inner faces lie at 36 and the shaft has 1 mm of play on either side. Both ends are chamfered by
// 2.
TopoDS_Shape Shaft() {
  const double r = kShaftRadius;
  return Turned({{-70, 0},
                 {-70, r - 2},
                 {-68, r},
                 {-35, r},
                 {-35, 14},
                 {35, 14},
                 {35, r},
                 {88, r},
                 {90, r - 2},
                 {90, 0}});
}

TopoDS_Shape Flange() {
  constexpr int kHoles = 6;
  const double r = kShaftRadius;
  // The closing side runs back along radius r, which forms the bore for the shaft. The outline is
  // a hub widening from 16 to 20, then a disc of radius 38 from x = 14 to x = 24.
  TopoDS_Shape flange = Turned({{0, r}, {0, 16}, {14, 20}, {14, 38}, {22, 38}, {24, 36}, {24, r}});
  for (int hole = 0; hole < kHoles; ++hole) {
    const double angle = Radians(360.0 * hole / kHoles);
    // The holes are 60 degrees apart on a circle of radius 29. Each starts at x = 14 and is 10
    // long, so it goes through the disc and clears the hub.
    flange = Cut(flange, Rod({14, 29 * std::cos(angle), 29 * std::sin(angle)}, gp::DX(), 3.5, 10));
  }
  return flange;
}

// The underside of its hexagonal head lies on z = 0.
TopoDS_Shape Bolt() {
  constexpr int kSides = 6;
  std::vector<gp_Pnt> corners;
  for (int corner = 0; corner < kSides; ++corner) {
    const double angle = Radians(360.0 * corner / kSides);
    corners.emplace_back(7.5 * std::cos(angle), 7.5 * std::sin(angle), 0);
  }
  const TopoDS_Shape head = BRepPrimAPI_MakePrism(Polygon(corners), gp_Vec(0, 0, 5.5)).Shape();
  // In place, the shank reaches 10 below the foot's underside and thus ends 2 above the underside
  // of the 12 thick base plate.
  return Join(head, Rod({0, 0, -20}, gp::DZ(), kBoltRadius, 20));
}

// The ball spans z = 14 to z = 34 and the stem ends at z = 20, inside it, so the two fuse into one
// solid.
TopoDS_Shape GaugeBall() {
  return Join(BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 24), 10).Shape(),
              Rod(gp::Origin(), gp::DZ(), 5, 20));
}

// Collects named parts and assemblies in an XCAF document and writes them as STEP. Part and
// Assembly return labels, which Place then uses as father or as content; one label can be placed
// many times without storing its shape again. Write comes last, after all the placing.
class AssemblyWriter {
 public:
  TDF_Label Part(const std::string& name, const TopoDS_Shape& shape) {
    // Boolean operations can return a compound, so the solid is taken out of it. The shape must
    // contain a solid, and only the first one is kept. With false, the shape is stored as a simple
    // part and not split into an assembly.
    return Named(shapes_->AddShape(TopExp_Explorer(shape, TopAbs_SOLID).Current(), false), name);
  }

  // Starts as an empty label and becomes an assembly through the components that Place adds.
  TDF_Label Assembly(const std::string& name) { return Named(shapes_->NewShape(), name); }

  void Place(const TDF_Label& father, const std::string& name, const TDF_Label& what,
             const gp_Trsf& where) {
    // The name goes to the component, so an instance such as "Bolt.1" is named apart from its part
    // "Bolt".
    Named(shapes_->AddComponent(father, what, TopLoc_Location(where)), name);
  }

  bool Write(const char* file) {
    // Rebuilds the assembly shapes from their components, so it must run before the transfer.
    shapes_->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    // Leaves the curves in surface parameters out of the file. It is set after the writer is made,
    // because making the writer is what registers the STEP settings.
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    return writer.Transfer(document_) && writer.Write(file) == IFSelect_RetDone;
  }

 private:
  static TDF_Label Named(const TDF_Label& label, const std::string& name) {
    TDataStd_Name::Set(label, name.c_str());
    return label;
  }

  // Must be declared before shapes_, whose initialiser uses it.
  Handle(TDocStd_Document) document_ = new TDocStd_Document("XmlXCAF");
  Handle(XCAFDoc_ShapeTool) shapes_ = XCAFDoc_DocumentTool::ShapeTool(document_->Main());
};

// Heights here count from the top of the base plate. One support, with its block and two bolts, is
// placed twice, so the spindle shows four bolts from a single bolt shape.
TDF_Label Spindle(AssemblyWriter& writer) {
  const TDF_Label bolt = writer.Part("Bolt", Bolt());
  const TDF_Label support = writer.Assembly("Support");
  writer.Place(support, "Block.1", writer.Part("Block", BearingBlock()), {});
  writer.Place(support, "Bolt.1", bolt, Placement({0, -kBoltOffset, kFootThickness}));
  writer.Place(support, "Bolt.2", bolt, Placement({0, kBoltOffset, kFootThickness}, 15));

  const TDF_Label spindle = writer.Assembly("Spindle");
  writer.Place(spindle, "Support.1", support, Placement({-kBlockOffset, 0, 0}));
  // The half turn swaps the two bolts of this support, which still meet the holes because these
  // lie evenly on both sides of the shaft.
  writer.Place(spindle, "Support.2", support, Placement({kBlockOffset, 0, 0}, 180));
  writer.Place(spindle, "Shaft.1", writer.Part("Shaft", Shaft()), Placement({0, 0, kShaftHeight}));
  writer.Place(spindle, "Flange.1", writer.Part("Flange", Flange()),
               Placement({62, 0, kShaftHeight}));
  return spindle;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_assembly FILE.step\n";
    return EXIT_FAILURE;
  }
  AssemblyWriter writer;
  const TDF_Label rig = writer.Assembly("SpindleRig");
  writer.Place(rig, "Base.1", writer.Part("Base", BasePlate()), {});
  // Lifts the spindle onto the plate and gives it the same turn as the bolt holes.
  writer.Place(rig, "Spindle.1", Spindle(writer), Placement({0, 0, kPlateThickness}, kSpindleTurn));
  writer.Place(rig, "Gauge.1", writer.Part("Gauge", GaugeBall()),
               Placement({20, -52, kPlateThickness}));
  if (writer.Write(argv[1])) return EXIT_SUCCESS;
  std::cerr << "write_assembly: cannot write " << argv[1] << '\n';
  return EXIT_FAILURE;
}
