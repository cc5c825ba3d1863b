#include "RenderBase.h"

RenderBase::~RenderBase() = default;
