/*
 * Creates measures under a container or an analysis result, or refills an existing one, and tells
 * the document about them. Each creating or refilling method first works out its surroundings in
 * Home, since the father and the kind of document decide the later steps. The full forms then
 * store products, selections, axis system and calculation type, hand the measure to its father and
 * send the events last, so that listeners meet a filled measure. The form with a keyword alone
 * stops after instantiation and leaves the rest to its caller. Once attached, the factory also
 * listens for editor changes and redraw requests.
 */
#include "ZORKelMeasureCont_MeasureFactory.h"

#include "FeatureSupport.h"
#include "ZORDocument.h"
#include "ZORDocumentEvents.h"
#include "ZOREvents.h"
#include "ZORFeatureCatalog.h"
#include "ZORFeatureTree.h"
#include "ZORFrmEditor.h"
#include "ZORIProduct.h"
#include "ZORIPrtPart.h"
#include "ZORISiResults.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureProviders.h"
#include "ZORMeasureVersionning.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORMsgCatalog.h"
#include "ZORSettingRepository.h"

namespace {

constexpr std::string_view kStartUp = "MEASURE";
// Used by the forms that store selections, with an empty second argument to the handler. The form
// with a keyword alone goes by kStartUp and kMeasureCatalog instead.
constexpr std::string_view kStartUpPath = "`MEASURE`#18@`ZORSiMuStUpDocument.feat`";
constexpr std::string_view kNameCatalog = "ZORDlgMeasureEdgeDialog";
constexpr char kInstantiationName[] = "MeasureStartUp";
constexpr std::string_view kFeatureNameAttribute = "FeatureName";
constexpr int kFeatureNameKind = 18;
constexpr int kCreatedInPart = 1;

// Leaves that exist only for the moment, so that no link can lead back to them.
constexpr std::string_view kSubElementType = "ZORModelForSubElement";
constexpr std::string_view kInterferenceType = "INTERFERENCE";

// What follows from the object that the factory extends.
struct Home {
  explicit Home(ZORBaseUnknown* factory)
      : object(factory->GetImpl()),
        container(ContainerOf(object)),
        father(object),
        document(GetDocumentOf(object)),
        inPart(IsInPartDocument(object)) {}

  // Tested before any provider is registered or feature instantiated, since both use the container
  // and the document.
  bool CanHoldMeasures() const { return container && document != nullptr; }
  bool IsSectionResult() const { return object->As<ZORISiSectionResult>() != nullptr; }
  // The object to report as modified: the analysis result if there is one, otherwise the
  // container.
  ZORBaseUnknown_var FatherOrContainer() const {
    return father ? ZORBaseUnknown_var(father) : ZORBaseUnknown_var(container);
  }

  // Members are initialised in the order of their declaration, and all the others are built from
  // object, so it has to stay first.
  ZORBaseUnknown* object;
  ZORIContainer_var container;
  // The analysis result; empty for a container.
  ZORISpecObject_var father;
  ZORDocument* document;
  bool inPart;
};

// The paths are only borrowed; nothing here frees them. The order of the members matters, because
// the struct is filled and unpacked by position. A form with two paths leaves path3 null.
struct Selections {
  ZORPathElement* path1;
  ZORPathElement* path2;
  ZORPathElement* path3 = nullptr;

  // Looks at the leaves of the first two paths, skips a path without a leaf, and compares type
  // names exactly.
  bool HasLeafOfType(std::string_view type) const {
    for (ZORPathElement* path : {path1, path2}) {
      const ZORBaseUnknown* leaf = GetLeafElement(path);
      if (leaf != nullptr && leaf->IsA() == type) return true;
    }
    return false;
  }
};

// Tells CreateMeasure what to do next: only Pair gets a version tag, and every outcome but
// NothingByRule gets external links.
enum class Stored { NothingByRule, Three, Pair, NothingAfterFailure };

void RegisterProviders(const Home& home) {
  KEL_ParmProvider(home.document, home.container);
  if (home.inPart) KEL_VisuProvider(home.document, home.container);
}

// A measure with its displayed name and an empty algorithm configuration.
ZORISpecObject_var InstantiateNamed(const Home& home, const ZOROsmSUHandler& startUp,
                                    const ZORUnicodeString& name, bool noRoot) {
  ZORISpecObject_var feature;
  // Instantiated without a name; the displayed one is set just below. A failure or an empty
  // feature ends here with null, before anything is configured.
  if (FAILED(startUp.Instanciate(feature, home.container, {})) || !feature) return nullptr;
  ZOROsmSetInstantiationName(feature, name);
  ZORMfAlgoConfigServices::InitializeConfig(feature);
  ZORMfAlgoConfigServices::CreateConfigurationData(feature);
  ZORSpecLogStartUpNameModificationForInstance(feature, startUp.GetStartUpName(), name);
  feature->AddAttribute(kFeatureNameAttribute, kFeatureNameKind);
  if (!noRoot) {
    // Without a root in the document the feature is still returned, only without this father.
    if (const ZORISpecObject_var root = ZORSiMuFindRoot(home.document)) feature->SetFather(root);
  }
  return feature;
}

void ClearSelections(ZORISiMeasure& measure) {
  measure.SetSelection(1, nullptr);
  measure.SetSelection(2, nullptr);
}

Stored StoreSelections(const Home& home, ZORISiMeasure& measure, std::string_view keyword,
                       const Selections& selections) {
  // These cases come first and drop both selections on purpose. Clearing matters for a measure
  // that is being refilled, which would otherwise keep its earlier selections.
  if (selections.HasLeafOfType(kSubElementType) || selections.HasLeafOfType(kInterferenceType) ||
      home.IsSectionResult() || keyword == kMeasureThicknessKeyword) {
    ClearSelections(measure);
    return Stored::NothingByRule;
  }
  const auto [path1, path2, path3] = selections;
  // The multiple selection needs all three paths. With path3 but no path2, the code goes on to the
  // pair below, which does not store path3.
  if (path1 != nullptr && path2 != nullptr && path3 != nullptr) {
    ZORKelMeasFeatServices::SetMultiSelection_i(1, &measure, {path1, path2, path3});
    return Stored::Three;
  }
  // Side 2 is tried only if side 1 was stored. If side 2 then fails, both are cleared, so no half
  // pair remains. A null path2 takes this way too, so a measure of one element can also end as
  // Pair.
  if (SUCCEEDED(measure.SetSelection(1, path1)) && SUCCEEDED(measure.SetSelection(2, path2))) {
    return Stored::Pair;
  }
  ClearSelections(measure);
  return Stored::NothingAfterFailure;
}

// The configuration is fetched, given its level and stored back. It must exist by then, which is
// why InstantiateNamed creates it beforehand.
void TagWithVersion(const ZORBaseUnknown_var& measure) {
  const auto configuration = ZORMfAlgoConfigServices::GetConfiguration(measure);
  ZORMeasureVersionning::AddMeasureVersionningLevel(configuration);
  ZORMfAlgoConfigServices::StoreConfiguration(measure, configuration);
}

ZORResultCustomization CustomizationFromSettings(bool between) {
  // All flags start at zero and stay so if the settings repository is not found.
  ZORResultCustomization flags{};
  if (const auto* settings = ZORSettingRepository::GetRepository(kPanelSettingsRepository)) {
    // Flags for a measure between two elements apply only if they are present in the settings;
    // otherwise the item flags are read for it as well.
    const bool hasBetweenFlags = between && settings->IsPresent(kBetweenFlagsKey);
    settings->ReadSetting(hasBetweenFlags ? kBetweenFlagsKey : kItemFlagsKey, flags);
  }
  return flags;
}

// Keeps both the leaf of the path and the path itself.
void StoreAxisSystem(ZORISiMeasure& measure, ZORPathElement* axisPath, int globalAxisMode) {
  measure.SetAxisSystem(ZORISpecObject_var(GetLeafElement(axisPath)));
  measure.SetAxisSystemPathElem(axisPath);
  measure.SetGlobalAxisMode(globalAxisMode);
}

void HandOver(const Home& home, ZORISiMeasure& measure) {
  if (home.father) measure.SetFather(home.father);
  ZORKelMeasureControllerServices::DeclareMeasureToQEPController(measure.GetImpl());
  // Added without notification, because Announce follows and sends the events for the whole
  // creation.
  if (auto* result = AsMeasureHolder(home.object)) result->AddMeasure(&measure, ZORNotify::No);
}

// Right after the current feature of the UI-active part, or last.
void PlaceAmongPartFeatures(const ZORISpecObject_var& measure) {
  const ZORIPrtPart_var part = IsPartUIActivated();
  const ZORIDescendants_var holder = part ? part->GetHoldingFeature() : nullptr;
  // With no active part, or no feature that holds its descendants, the measure stays where
  // instantiation put it.
  if (!holder) return;
  const ZORISpecObject_var current = part->GetCurrentFeature();
  // If the holder itself is current, there is no feature inside it to follow, so the measure goes
  // last.
  if (!current || current == holder) {
    holder->AppendDescendant(measure);
  } else {
    // With the current feature at position 4, the measure is inserted at position 5.
    holder->InsertDescendant(measure, holder->GetDescendantPosition(current) + 1);
  }
}

void Announce(const Home& home, const ZORBaseUnknown_var& measure) {
  // In a part, the measure is shown by connecting the container to the active part and then the
  // measure to the container, and the tree is redrawn. Elsewhere a creation event and a
  // modification event take the place of these steps. The redraw at the end is common to both.
  if (home.inPart) {
    ZORKelMeasFeatServices::SetContextCreation(measure, kCreatedInPart);
    VisuConnection(home.container, IsPartUIActivated());
    VisuConnection(measure, home.container);
    KEL_RedrawPartTree(home.document);
  } else {
    ZORSiMuCreateModelEvent(measure, home.father);
    ZORSiMuModifSpecEvent(home.FatherOrContainer());
  }
  SendRedrawEvent(home.object);
}

// How the forms that start from names announce their measure.
void AnnounceOnPath(const Home& home, const ZORBaseUnknown_var& measure,
                    const ZORPathElement& path) {
  if (auto* controller = Query<ZORIQEPMoveController>(home.document)) controller->Declare(measure);
  ZORSiMuCreateModelEvent(measure, home.father);
  if (home.inPart) {
    ZORKelMeasFeatServices::SetContextCreation(measure, kCreatedInPart);
    ZORSiMuCreateModelEvent(measure, path.Search<ZORIPrtPart>());
    KEL_RedrawPartTree(home.document);
    SendRedrawEvent(home.object);
  } else {
    ZORSiMuModifSpecEvent(home.FatherOrContainer());
  }
}

// Unlike StoreSelections, it ignores whether a selection was accepted and makes the external links
// itself. With a sub-element leaf both sides are cleared and no links are made.
void StoreUntestedSelections(ZORISiMeasure& measure, const Selections& selections) {
  if (selections.HasLeafOfType(kSubElementType)) {
    ClearSelections(measure);
    return;
  }
  measure.SetSelection(1, selections.path1);
  measure.SetSelection(2, selections.path2);
  measure.CreateExternalLinks();
}

}  // namespace

void ZORKelMeasureCont_MeasureFactory::OnAttached() {
  // One handler serves two events below. Like the other handler it holds a plain this, so neither
  // may run after the factory is gone.
  const auto redraw = [this](const ZOREvent&) { OnRedrawRequest(); };
  ZORDocument* document = GetDocumentOf(GetImpl());
  const ZORIContainer_var container = GetImpl();

  KEL_UpdateProvider(document, container);
  // Listens to the editor that is current at the time of attaching.
  AddCallback(this, ZORFrmEditor::GetCurrentEditor(), ZORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED,
              [this](const ZOREvent&) { OnUIActiveObjectChanged(); });
  // Only a part document gets the navigation provider, its own redraw callback and the visual
  // connection to the active part.
  if (IsInPartDocument(GetImpl())) {
    KEL_NavigateProvider(document, container);
    AddCallback(this, document, document->GetRedrawEvent(), redraw);
    VisuConnection(container, IsPartUIActivated());
  }
  AddCallback(this, ZORPrdGetRootEventDispatcher(), ZORPrdMovedNotification::ClassName(), redraw);
}

void ZORKelMeasureCont_MeasureFactory::OnUIActiveObjectChanged() {
  PerformShowNoShowOnUIActivation(GetImpl());
}

void ZORKelMeasureCont_MeasureFactory::OnRedrawRequest() { SendRedrawEvent(this); }

// Announces the creation first, then reports the object that the factory extends as modified.
// CreateMeasure with a keyword alone sends no events, so its caller can use this once the measure
// is filled.
void ZORKelMeasureCont_MeasureFactory::SendCreateEvents(const ZORBaseUnknown_var& measure) {
  ZORSiMuCreateModelEvent(measure, GetImpl());
  ZORSiMuModifSpecEvent(GetImpl());
}

ZORISpecObject_var ZORKelMeasureCont_MeasureFactory::CreateMeasure(const ZORUnicodeString& keyword,
                                                                   bool noRoot) {
  const Home home(this);
  if (!home.CanHoldMeasures()) return nullptr;
  RegisterProviders(home);
  return InstantiateNamed(home, {kStartUp, {}, kMeasureCatalog},
                          ZORMsgCatalog::BuildMessage(kNameCatalog, keyword), noRoot);
}

ZORISpecObject_var ZORKelMeasureCont_MeasureFactory::CreateMeasure(
    const ZORUnicodeString& keyword, const ZORUnicodeString& productName1, ZORPathElement* path1,
    const ZORUnicodeString& productName2, ZORPathElement* path2, ZORPathElement* path3,
    ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType,
    bool noRoot) {
  const Home home(this);
  if (!home.CanHoldMeasures()) return nullptr;
  RegisterProviders(home);
  // If the catalog gives no text for the keyword, the keyword itself becomes the name.
  const ZORUnicodeString name = ZORMsgCatalog::BuildMessage(kNameCatalog, keyword);
  ZORISpecObject_var feature =
      InstantiateNamed(home, {kStartUpPath, {}}, name.empty() ? keyword : name, noRoot);
  const ZORISiMeasure_var measure = feature;
  // A feature that can't be used as a measure is returned as it is, possibly null, and is neither
  // filled nor announced.
  if (!measure) return feature;

  measure->SetProduct(1, productName1);
  measure->SetProduct(2, productName2);
  const Stored stored = StoreSelections(home, *measure, keyword, {path1, path2, path3});
  if (stored == Stored::Pair) TagWithVersion(feature);
  // Links are made after the selections are stored, and also after a failed attempt. Only the
  // cases excluded by rule go without.
  if (stored != Stored::NothingByRule) measure->CreateExternalLinks();
  // A second path means a measure between two elements, which selects the matching set of flags.
  measure->SetResultCustomization(CustomizationFromSettings(path2 != nullptr));
  measure->SetCustomizationType(kNewCustomizationType);
  StoreAxisSystem(*measure, axisPath, globalAxisMode);
  measure->SetCalculationType(calculationType);

  HandOver(home, *measure);
  // Placed only if measures live in parts, and before Announce, so that the redrawn tree shows the
  // final position.
  if (home.inPart && MeasuresLiveInParts()) PlaceAmongPartFeatures(feature);
  Announce(home, feature);
  return feature;
}

HRESULT ZORKelMeasureCont_MeasureFactory::ReinitMeasure(
    const ZORISiMeasure_var& measure, const ZORUnicodeString& keyword,
    const ZORUnicodeString& productName1, ZORPathElement* path1,
    const ZORUnicodeString& productName2, ZORPathElement* path2, ZORPathElement* path3,
    ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType,
    ZORSoftwareConfiguration* configuration, int /*reserved*/) {
  // Instantiates nothing and registers no providers: it writes new contents into a given measure.
  // Only the measure and the document are required here, not the container.
  const Home home(this);
  if (!measure || home.document == nullptr) return E_FAIL;

  measure->SetProduct(1, productName1);
  measure->SetProduct(2, productName2);
  measure->SetCalculationType(calculationType);
  StoreSelections(home, *measure, keyword, {path1, path2, path3});
  StoreAxisSystem(*measure, axisPath, globalAxisMode);
  // Called whatever StoreSelections reports, and only after the selections and the axis system
  // have both been replaced.
  measure->CreateExternalLinks();
  // The caller's configuration replaces the stored one; with null the existing configuration
  // stays. No new version tag is added here.
  if (configuration != nullptr) ZORMfAlgoConfigServices::StoreConfiguration(measure, configuration);

  // GetMeasureType may leave its argument untouched, so Between is the value used when no type is
  // found.
  auto type = ZORKelMeasureType::Between;
  measure->GetMeasureType(type);
  // A second path alone is not enough here: a measure of type Item takes the item flags even with
  // two paths.
  measure->SetResultCustomization(
      CustomizationFromSettings(path2 != nullptr && type != ZORKelMeasureType::Item));

  HandOver(home, *measure);
  Announce(home, measure->GetImpl());
  return E_FAIL;
}

// The short form of the overload below: no axis system, the measure's own axis mode, and any
// geometry allowed on both sides.
ZORISpecObject_var ZORKelMeasureCont_MeasureFactory::CreateMeasure(
    const ZORUnicodeString& name, const ZORUnicodeString& productName1,
    const ZORUnicodeString& leafName, ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType,
    ZORPathElement* path1, ZORPathElement* path2) {
  return CreateMeasure(name, productName1, leafName, nullptr, kOwnAxisMode, itemType, edgeType,
                       path1, path2, ZORMeasSelectionMode::AnyGeometry,
                       ZORMeasSelectionMode::AnyGeometry);
}

ZORISpecObject_var ZORKelMeasureCont_MeasureFactory::CreateMeasure(
    const ZORUnicodeString& name, const ZORUnicodeString& productName1,
    const ZORUnicodeString& leafName, const ZORBaseUnknown_var& axisSystem, int globalAxisMode,
    ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType, ZORPathElement* path1,
    ZORPathElement* path2, ZORMeasSelectionMode selectionMode1,
    ZORMeasSelectionMode selectionMode2) {
  const Home home(this);
  // The first path is required because AnnounceOnPath dereferences it at the end.
  if (path1 == nullptr || !home.CanHoldMeasures()) return nullptr;
  KEL_ParmProvider(home.document, home.container);
  ZORISpecObject_var feature;
  // The caller's name is given at instantiation, and the fixed instantiation name is set
  // afterwards. The result is not tested here; the conversion to a measure below catches a
  // failure.
  ZOROsmSUHandler(kStartUpPath, {}).Instanciate(feature, home.container, name);
  const ZORISiMeasure_var measure = feature;
  if (!measure) return feature;
  ZOROsmSetInstantiationName(feature, kInstantiationName);
  feature->AddAttribute(kFeatureNameAttribute, kFeatureNameKind);

  // Only side 1 receives a product, an item type and an edge type; side 2 gets a selection and a
  // selection mode.
  measure->SetProduct(1, productName1);
  measure->SetLeafName(leafName);
  measure->SetItemType(1, itemType);
  measure->SetEdgeType(1, edgeType);
  StoreUntestedSelections(*measure, {path1, path2});
  measure->SetGlobalAxisMode(globalAxisMode);
  // Without an axis system the setter is not called at all, so the axis mode above stands alone.
  if (axisSystem) measure->SetAxisSystem(ZORISpecObject_var(axisSystem));
  measure->SetSelectionMode(1, selectionMode1);
  measure->SetSelectionMode(2, selectionMode2);
  if (home.father) {
    measure->SetFather(home.father);
    // The measure is added to a section result without notification, since the events follow just
    // below.
    if (auto* section = As<ZORISiSectionResult>()) section->AddMeasure(feature, ZORNotify::No);
  }
  AnnounceOnPath(home, feature, *path1);
  return feature;
}
