#pragma once

#include <STEPCAFControl_Reader.hxx>

// The program reads names and structure, and no colours, layers, properties or annotations.
inline void ReadOnlyNamesAndStructure(STEPCAFControl_Reader& reader) {
  for (const auto mode :
       {&STEPCAFControl_Reader::SetColorMode, &STEPCAFControl_Reader::SetLayerMode,
        &STEPCAFControl_Reader::SetPropsMode, &STEPCAFControl_Reader::SetGDTMode,
        &STEPCAFControl_Reader::SetMatMode, &STEPCAFControl_Reader::SetViewMode}) {
    (reader.*mode)(false);
  }
}
