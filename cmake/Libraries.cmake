find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets OpenGLWidgets Test)

# Open CASCADE's own package file insists on modules that are not needed here.
find_path(OCCT_INCLUDE_DIR Standard_Version.hxx PATH_SUFFIXES opencascade REQUIRED)
add_library(occt INTERFACE)
target_include_directories(occt SYSTEM INTERFACE ${OCCT_INCLUDE_DIR})
target_link_libraries(occt INTERFACE
  TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKBool TKFillet
  TKShHealing TKMesh TKXSBase TKSTEPBase TKSTEPAttr TKSTEP)
# The kernel's assembly documents, for what writes assemblies. They pull in the kernel's viewer and
# some forty libraries more, which the program does without: it reads a file's assemblies itself.
add_library(occt_assemblies INTERFACE)
target_link_libraries(occt_assemblies INTERFACE occt TKCDF TKLCAF TKCAF TKXCAF TKXDESTEP)

# These libraries lie on the compiler's own search path, where any file could include them. A target
# that links `without_<name>` finds a header that stops the build in their place.
function(torrimex_fence name header)
  set(fence ${PROJECT_BINARY_DIR}/fences/${name})
  file(CONFIGURE OUTPUT ${fence}/${header} CONTENT "#error \"${name} is not for this layer\"\n")
  add_library(without_${name} INTERFACE)
  target_include_directories(without_${name} INTERFACE ${fence})
endfunction()
torrimex_fence(pugixml pugixml.hpp)
torrimex_fence(json nlohmann/json.hpp)
