// The links that lead from a container's features to other objects, as link management sees them.
#pragma once

#include <string>
#include <vector>

#include "ZORBaseUnknown.h"

class ZORIExternalLinks : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIExternalLinks)
  // Appends objects that answer ZORIExternalLink.
  virtual HRESULT ListExternalLinks(std::vector<ZORBaseUnknown_var>& links) = 0;
};
using ZORIExternalLinks_var = ZORVar<ZORIExternalLinks>;

class ZORIExternalLink : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIExternalLink)
  virtual HRESULT GetLinkStatus(int& status) = 0;
  virtual HRESULT GetLinkKind(std::string& kind) = 0;
  virtual HRESULT GetLinkedObject(ZORBaseUnknown_var& object) = 0;
  virtual HRESULT GetLinkOwner(ZORBaseUnknown_var& owner) = 0;
  virtual HRESULT GetLinkAttributeName(std::string& name) = 0;
  // See ZORLink::GetBytes.
  virtual HRESULT GetLinkBytes(std::string& bytes) = 0;
  virtual HRESULT HasLinks(int& hasLinks) = 0;
  virtual HRESULT Isolate() = 0;
};
using ZORIExternalLink_var = ZORVar<ZORIExternalLink>;

class ZORIExternalLinkValuate : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIExternalLinkValuate)
  virtual HRESULT AcceptTarget(const ZORBaseUnknown_var& target) = 0;
  virtual HRESULT ReplaceTarget(const ZORBaseUnknown_var& former,
                                const ZORBaseUnknown_var& target) = 0;
  virtual HRESULT ValuateLink(const ZORBaseUnknown_var& target) = 0;
};
using ZORIExternalLinkValuate_var = ZORVar<ZORIExternalLinkValuate>;
