#pragma once

#include <string>

// STEP files written as text, so that what they hold is known without trusting any writer.
namespace step_text {

inline constexpr const char* kMillimetre =
    "#1=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));\n";
inline constexpr const char* kMetre = "#1=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT($,.METRE.));\n";
inline constexpr const char* kInch = R"(
#1=(CONVERSION_BASED_UNIT('INCH',#90) LENGTH_UNIT() NAMED_UNIT(#91));
#90=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#92);
#91=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);
#92=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));
)";

inline constexpr const char* kHeader = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));
ENDSEC;
DATA;
)";

// Every unit but the length, the contexts, and the placement #13 at the origin, with its axes
// #11 and #12, that every file here shares.
inline constexpr const char* kContexts = R"(
#2=(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.));
#3=(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT());
#4=(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNIT_ASSIGNED_CONTEXT((#1,#2,#3)) REPRESENTATION_CONTEXT('',''));
#5=APPLICATION_CONTEXT('');
#6=PRODUCT_CONTEXT('',#5,'mechanical');
#7=PRODUCT_DEFINITION_CONTEXT('part definition',#5,'design');
#10=CARTESIAN_POINT('',(0.,0.,0.));
#11=DIRECTION('',(0.,0.,1.));
#12=DIRECTION('',(1.,0.,0.));
#13=AXIS2_PLACEMENT_3D('',#10,#11,#12);
)";

inline constexpr const char* kBall = R"(
#20=PRODUCT('Ball','Ball','',(#6));
#21=PRODUCT_DEFINITION_FORMATION('','',#20);
#22=PRODUCT_DEFINITION('design','',#21,#7);
#23=PRODUCT_DEFINITION_SHAPE('','',#22);
#24=SHAPE_DEFINITION_REPRESENTATION(#23,#25);
#25=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#13,#26),#4);
#26=MANIFOLD_SOLID_BREP('Core',#27);
#27=CLOSED_SHELL('',(#28));
#28=ADVANCED_FACE('',(#29),#33,.T.);
#29=FACE_BOUND('',#30,.T.);
#30=VERTEX_LOOP('',#31);
#31=VERTEX_POINT('',#32);
#32=CARTESIAN_POINT('',(0.,0.,-1.));
#33=SPHERICAL_SURFACE('',#13,1.);
)";

// The entity numbers of a product's definition and of its shape representation.
struct Product {
  std::string definition;
  std::string shape;
};

// An assembly whose entities are numbered from `first`: `count` instances of `member`, all called
// `instanceName`, at 1, 2, 3... times `step` along X.
inline Product AddRow(std::string& text, int first, const std::string& name, const Product& member,
                      int count, int step, const std::string& instanceName) {
  int base = first;
  const auto id = [&base](int offset) { return "#" + std::to_string(base + offset); };
  const Product row{id(2), id(5)};
  text += id(0) + "=PRODUCT('" + name + "','" + name + "','',(#6));\n";
  text += id(1) + "=PRODUCT_DEFINITION_FORMATION('',''," + id(0) + ");\n";
  text += id(2) + "=PRODUCT_DEFINITION('design',''," + id(1) + ",#7);\n";
  text += id(3) + "=PRODUCT_DEFINITION_SHAPE('',''," + id(2) + ");\n";
  text += id(4) + "=SHAPE_DEFINITION_REPRESENTATION(" + id(3) + "," + id(5) + ");\n";
  std::string placements = "#13";
  for (int i = 1; i <= count; ++i) {
    base = first + 10 * i;
    placements += "," + id(0);
    text += id(0) + "=AXIS2_PLACEMENT_3D(''," + id(1) + ",#11,#12);\n";
    text += id(1) + "=CARTESIAN_POINT('',(" + std::to_string(step * i) + ".,0.,0.));\n";
    text += id(2) + "=ITEM_DEFINED_TRANSFORMATION('','',#13," + id(0) + ");\n";
    text += id(3) + "=(REPRESENTATION_RELATIONSHIP('',''," + member.shape + "," + row.shape + ") " +
            "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + id(2) +
            ") SHAPE_REPRESENTATION_RELATIONSHIP());\n";
    text += id(4) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('','" + instanceName + "',''," +
            row.definition + "," + member.definition + ",$);\n";
    text += id(5) + "=PRODUCT_DEFINITION_SHAPE('',''," + id(4) + ");\n";
    text += id(6) + "=CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + id(3) + "," + id(5) + ");\n";
  }
  text += row.shape + "=SHAPE_REPRESENTATION('',(" + placements + "),#4);\n";
  return row;
}

// The assembly "Store": racks at x = 1000, 2000..., each with balls at x = 3, 6, 9... in the given
// unit. The part "Ball" has one solid, "Core", of radius 1.
inline std::string Store(int racks, int balls, const char* unit = kMillimetre,
                         const std::string& ballName = "") {
  std::string text = std::string(kHeader) + unit + kContexts + kBall;
  const Product rack = AddRow(text, 100, "Rack", {"#22", "#25"}, balls, 3, ballName);
  AddRow(text, 200 + 10 * balls, "Store", rack, racks, 1000, "");
  return text + "ENDSEC;\nEND-ISO-10303-21;\n";
}

}  // namespace step_text
