/*
 * Maps colour indices to fixed RGB colours; an index without a case of its own, even one cast from
 * an arbitrary number, comes out white.
 */
#include "ZORGraphicAttributeSet.h"

ZORColor ColorOfIndex(ZORColorIndex index) {
  switch (index) {
    case ZORColorIndex::Mark:
      return {255, 255, 0};
    case ZORColorIndex::AcceptedMark:
      return {0, 255, 255};
    case ZORColorIndex::Annotation:
      return {0, 255, 0};
    case ZORColorIndex::Preselection:
      return {255, 205, 110};
    case ZORColorIndex::Highlight:
      return {255, 140, 0};
    case ZORColorIndex::Text:
      return {255, 80, 80};
    default:
      return {255, 255, 255};
  }
}
