#include "ZORMeasureMORVEXStreamable.h"

#include "CreateInstanceOf.h"

HRESULT ZORMeasureMORVEXExtStreamable::CreateInstance(ZORBaseUnknown** instance) {
  return CreateInstanceOf<ZORMeasureMORVEXStreamable>(instance);
}
