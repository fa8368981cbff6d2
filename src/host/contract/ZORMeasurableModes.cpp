#include "ZORIMeasurable.h"

int ZORMeasurableModes::_CrossDetectionOrv = 0;
int ZORMeasurableModes::canonicDetection_ = 0;
int ZORMeasurableModes::crossDetection_ = 0;
