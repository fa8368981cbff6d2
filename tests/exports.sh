#!/usr/bin/env bash
# What the module's library shows to the outside, and what it needs from there.
set -euo pipefail
library=$1
exported=$(nm --dynamic --defined-only --demangle "$library" | cut -d' ' -f3-)

expect() {
  [[ $2 == "$3" ]] || { echo "$1: expected '$3', found '$2'"; exit 1; }
}

# The host finds each creator by its name: interface, then class.
creators='
CreateTIEZORIMorvexStreamableZORMeasureMORVEXStreamable
CreateTIEZORICreateInstanceZORMeasureMORVEXExtStreamable
CreateTIEZORISiMeasureOperationsZORMeasureOperations_Body
CreateTIEZORISiMeasureOperationsZORMeasureOperations_GeomObjects
CreateTIEZORISiMeasureOperationsZORMeasureOperations_ModelOrv
CreateTIEZORISiMeasureOperationsZORMeasureOperations_Part
CreateTIEZORISiMeasureOperationsZORMeasureOperations_Product
CreateTIEZORISiMeasureOperationsZORMeasureOperations_Sketch
CreateTIEZORISiMeasureOperationsZORMeasureOperations_Sketcher
CreateTIEZORISiMeasureRepPathZORMeasureRepPath_3DCylinder
CreateBOAZORIExternalLinksZORKelContMeasure_ExtLinks
CreateTIEZORISiDimensionZORKelDimension
CreateTIEZORISiDimensionFactoryZORKel_DimensionFactory
CreateTIEZORI3DGeoVisuZORKelDimension_3DGeoVisu
CreateTIEZORIQEPGeoVisuZORKelDimension_QEPGeoVisu
CreateTIELifeCycleObjectZORKelDimension_LifeCycleObject
CreateTIEZORISiMeasureZORKelMeasure
CreateTIEZORIMorvexUnstreamZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl
CreateTIEZORIMorvexUnstreamZORKelMeasureBetween_MORVEXUnstreamPh2_Impl
CreateTIEZORIMorvexUnstreamZORKelMeasureBetween_MORVEXUnstream_Impl
CreateTIEZORICreateInstanceZORKelMeasureBetween_MORVEXUnstream_Impl
CreateTIEZORIBuildZORKelMeasureExt
CreateTIEZORISiMeasureFactoryZORKelMeasureCont_MeasureFactory
CreateTIEZORIMorvexUnstreamZORKelMeasureItem_MORVEXUnstreamPh2_Impl
CreateTIEZORIMorvexUnstreamZORKelMeasureItem_MORVEXUnstream_Impl
CreateTIEZORICreateInstanceZORKelMeasureItem_MORVEXUnstream_Impl
CreateTIEZORI3DGeoVisuZORKelMeasure_3DGeoVisu
CreateTIEZORIMorvexStreamZORKelMeasure_MORVEXStream_Impl
CreateTIEZORIXTVModelZORKelMeasure_XTVModel_Impl
CreateTIEZORIQEPDBIntegrationZORKelMeasure_QEPDBIntegration_Impl
CreateTIEZORIQEPGeoVisuZORKelMeasure_QEPGeoVisu
CreateTIEZORIExternalLinkZORKelMeasure_ExtLink
CreateTIEZORIExternalLinkValuateZORKelMeasure_ExtLink
CreateTIELifeCycleObjectZORKelMeasure_LifeCycleObject
CreateTIEZORIQEPUpdateObjZORKelMeasure_MoveProduct_Impl
CreateTIEZORIParmValuatorZORKelMeasure_ParmValuator_Impl
CreateTIEZORIParmPublisherZORKelMeasure_Publisher_Impl
CreateTIEZORISelectShowZORKelMeasure_SelectShow_Impl
CreateTIEZORISiAnalysisZORKelMeasure_SiAnalysis_Impl
CreateTIEZORISiAxisZORKelMeasure_SiAxis_Impl
CreateTIEZORISiInfosZORKelMeasure_SiInfos
CreateTIEZORISiListZORKelMeasure_SiList_Impl
CreateTIEZORIVisPropertiesZORKelMeasure_VisProperties
CreateTIEZORINavigModifyZORKelNavigModify
fctCreateZORSiLaMeasure2DCmd
fctCreateZORSiLaMeasureArcsCmd
fctCreateZORSiLaMeasureBetwCmd
fctCreateZORSiLaMeasureEdgeCmd'
diff <(sort <<<"${creators#$'\n'}") <(grep -E '^(Create(TIE|BOA)|fctCreate)' <<<"$exported" | sort) ||
  { echo "creators and factories: '<' expected, '>' found"; exit 1; }

# Other modules call these members of the plain classes; each overload counts.
members='
ZORMeasureCalculations::ZORMeasureCalculations( 2
ZORMeasureCalculations::~ZORMeasureCalculations( 1
ZORMeasureCalculations::operator=( 1
ZORMeasureCalculations::DistanceBetween( 5
ZORMeasureCalculations::DistanceMaximum( 1
ZORMeasureCalculations::Distance2DBetween( 1
ZORMeasureCalculations::AngleBetween( 3
ZORMeasureCalculations::MeasureAngle3Points( 1
ZORMeasureCalculations::GetProjectedAngle3Points( 1
ZORMeasureCalculations::MeasureEdge( 1
ZORMeasureCalculations::Measure2DEdge( 1
ZORMeasureCalculations::MeasurePoint( 1
ZORMeasureCalculations::Measure2DPoint( 1
ZORMeasureCalculations::MeasureSurface( 1
ZORMeasureCalculations::MeasureVolume( 1
ZORMeasureCalculations::MeasureThickness( 1
ZORMeasureCalculations::MeasureCylinderRadius( 1
ZORMeasureCalculations::MeasureSphereRadius( 1
ZORMeasureCalculations::Intersect( 1
ZORMeasureCalculations::IsAnAcceptableType( 1
ZORMeasureCalculations::IsAPoint( 1
ZORMeasureCalculations::IsA2DPoint( 1
ZORMeasureCalculations::IsAnEdge( 1
ZORMeasureCalculations::IsASurface( 1
ZORMeasureCalculations::IsAVolume( 1
ZORMeasureCalculations::IsACylinder( 1
ZORMeasureCalculations::IsASphere( 1
ZORMeasureCalculations::IsAComplexItem( 1
ZORMeasureCalculations::SetConfiguration( 1
ZORMeasureCalculations::GetConfiguration( 1
ZORMeasureCalculations::SetEntityTypesToInclude( 1
ZORMeasureCalculations::SetMeasureOnlyShownElementsStatus( 1
ZORMeasureCalculations::SetMeasureWithGeometryTypeStatus( 1
ZORMeasureVersionning::AddMeasureVersionningLevel( 1
ZORMeasureVersionning::GetMeasureVersionningLevel( 1
ZORMeasureVersionning::operator=( 1
ZORMeasureDataForCmd::ZORMeasureDataForCmd( 4
ZORMeasureDataForCmd::operator=( 1
ZORMeasureDataForCmd::GetStyle( 1
ZORMeasureDataForCmd::SetStyle( 1
ZORMeasureDataForCmd::IsUseForEdit( 1
ZORMeasureDataForCmd::IsUseForSwitch( 1
ZORKeySetZORSiMuStUpDocument::operator=( 1'
# A constructor or destructor is listed once for each of its compiled forms.
signatures=$(grep -F '::' <<<"$exported" | sort -u)
while read -r member count; do
  [[ -n $member ]] || continue
  expect "$member" "$(grep -F "$member" <<<"$signatures" | grep -c '' || true)" "$count"
done <<<"$members"

# Other modules call the engine's virtual operations through its table, slot by slot: a module built
# against the declared order calls the wrong function when the order changes. Each slot is read from
# the library, as the name and the number of parameters of the function it holds.
table_slots() {
  local address size first end
  read -r address size < <(nm --dynamic --defined-only -S "$library" |
    awk '$4 == "_ZTV22ZORMeasureCalculations" { print $1, $2 }')
  # The first two entries are the offset to the top and the type information.
  first=$((16#$address + 16)) end=$((16#$address + 16#$size))
  # A slot is relocated either by symbol or to an address within the library.
  readelf -rW "$library" | awk -v first="$first" -v end="$end" '
    function value(hex,   i, n) { n = 0; hex = tolower(hex)
      for (i = 1; i <= length(hex); i++) n = n * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
      return n }
    NF >= 4 && $1 ~ /^[0-9a-f]+$/ && value($1) >= first && value($1) < end {
      print value($1), ($3 == "R_X86_64_RELATIVE" ? "@" $4 : $5) }' | sort -n |
    while read -r _ symbol; do
      if [[ $symbol == @* ]]; then
        # Compared as text: awk reads an address such as 00000000000e4400 as the number 0.
        symbol=$(nm --defined-only "$library" | awk -v a="$(printf '%016x' "$((16#${symbol#@}))")" \
          '$1 "" == a && $2 ~ /[tTwW]/ { print $3; exit }')
      fi
      c++filt "$symbol"
    done | sed -E 's/^ZORMeasureCalculations::([^(]+)\((.*)\)$/\1 \2/' |
    awk '{ name = $1; $1 = ""; print name "/" ($0 == "" ? 0 : gsub(/,/, ",") + 1) }'
}
slots='~ZORMeasureCalculations/0
~ZORMeasureCalculations/0
Measure2DPoint/3
Measure2DEdge/11
MeasureCylinderRadius/2
MeasureSphereRadius/2
DistanceBetween/19
DistanceBetween/13
DistanceBetween/17
DistanceBetween/11
Distance2DBetween/11
AngleBetween/13
AngleBetween/10
AngleBetween/8'
diff <(echo "$slots") <(table_slots) || { echo "the engine's table: '<' declared, '>' found"; exit 1; }

classes='ZORMeasureCalculations ZORMeasureDataForCmd ZORMeasureVersionning ZORKeySetZORSiMuStUpDocument'
others=$(grep -vE "^(Create(TIE|BOA)|fctCreate|([a-z -]+ (for|to) |VTT for )?(${classes// /|})\b)" <<<"$exported" || true)
expect "other symbols" "$others" ""

needed=$(readelf --dynamic "$library" | grep -oP 'NEEDED.*\[\K[^]]+')
others=$(grep -vE '^(libtorrimex_host|libstdc\+\+|libm|libc|libgcc_s|libasan|libubsan|ld-linux.*)\.so' <<<"$needed" || true)
expect "other libraries" "$others" ""
