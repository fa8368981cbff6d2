#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORIProduct.h"
#include "ZORModelFeature.h"

class ZORModelPart;

// A node of the product structure: an assembly, which has children, or an instance of a part.
class ZORModelProduct : public ZORModelFeature,
                        public ZORIProduct,
                        public ZORIProductInSession,
                        public ZORIMovable {
  ZOR_CLASS(ZORModelProduct, ZORModelFeature)
  static constexpr std::string_view kLateType = "ASMPRODUCT";

  // Positions are rigid, and relative to this product.
  ZORModelProduct& AddAssembly(const std::string& name, const ZORMathTransformation& position = {});
  ZORModelProduct& AddInstance(const std::string& name, ZORModelPart& part,
                               const ZORMathTransformation& position = {});

  // Null for an assembly.
  ZORModelPart* GetPart() const;
  // Of the next level.
  std::vector<ZORModelProduct*> GetChildProducts() const;
  // The product at a path below this one, such as "Tower.1/Pin.2"; null when there is none.
  ZORModelProduct* FindProduct(std::string_view path);
  // Moves by `shift`, in the father's coordinates.
  void Translate(const ZORMathVector& shift);

  ZORBaseUnknown_var GetReferenceProduct() override;
  ZORIProduct_var GetFatherProduct() const override;
  std::vector<ZORIProduct_var> GetAllChildren() const override;
  std::size_t GetChildrenCount() const override;
  ZORBaseUnknown_var GetShapeRep() const override;
  ZORMathTransformation GetPosition() const override;
  void SetPosition(const ZORMathTransformation& position) override;

  std::vector<ZORModelFeature*> GetPathChildren() const override;
  ZORMathTransformation GetPlacement() const override { return GetPosition(); }

 private:
  void WritePosition(const ZORMathTransformation& position);
  void OutdateDependents();
};
