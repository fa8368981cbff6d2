#pragma once

// What link management learns about the links of measures. In a part document there is nothing to
// manage, and every question about a link fails.

#include <string>
#include <vector>

#include "ZORExternalLinks.h"

// The links of all the measures of a container.
class ZORKelContMeasure_ExtLinks : public ZORIExternalLinks {
  ZOR_CLASS(ZORKelContMeasure_ExtLinks, ZORIExternalLinks)

  // Fails when there is none.
  HRESULT ListExternalLinks(std::vector<ZORBaseUnknown_var>& links) override;
};

// The link of one measure: its first selection.
class ZORKelMeasure_ExtLink : public ZORIExternalLink, public ZORIExternalLinkValuate {
  ZOR_CLASS(ZORKelMeasure_ExtLink, ZORBaseUnknown)

  HRESULT GetLinkStatus(int& /*status*/) override { return E_FAIL; }
  // Answers E_FAIL also after giving the kind.
  HRESULT GetLinkKind(std::string& kind) override;
  // The part nearest to the selected element.
  HRESULT GetLinkedObject(ZORBaseUnknown_var& object) override;
  HRESULT GetLinkOwner(ZORBaseUnknown_var& owner) override;
  HRESULT GetLinkAttributeName(std::string& name) override;
  // Those of the selected element.
  HRESULT GetLinkBytes(std::string& bytes) override;
  HRESULT HasLinks(int& hasLinks) override;
  HRESULT Isolate() override { return E_FAIL; }

  HRESULT AcceptTarget(const ZORBaseUnknown_var& /*target*/) override { return S_OK; }
  HRESULT ReplaceTarget(const ZORBaseUnknown_var& /*former*/,
                        const ZORBaseUnknown_var& /*target*/) override {
    return S_OK;
  }
  HRESULT ValuateLink(const ZORBaseUnknown_var& target) override;
};
