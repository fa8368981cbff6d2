#pragma once

#include <STEPControl_Reader.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One thing of a file's structure: a part (a shape), an assembly (its uses of others) or a use of
// another thing at a place.
struct StepNode {
  std::string name;                   // as the file gives it, in UTF-8; empty when it gives none
  TopoDS_Shape shape;                 // of a part
  std::vector<std::size_t> uses;      // of an assembly, in the order of its members
  std::optional<std::size_t> placed;  // of a use: what it places
  TopLoc_Location location;           // of a use
};

struct StepStructure {
  std::vector<StepNode> nodes;
  std::vector<std::size_t> roots;  // the parts, assemblies and uses that nothing uses
};

// The structure of what `reader` has transferred, with the names of its products and of their
// uses. Each shape makes one part or assembly however often it is used. A compound is an assembly
// where one of its members is the shape of a product or of a shape representation, and otherwise
// one part of many bodies.
StepStructure StructureOf(const STEPControl_Reader& reader);
