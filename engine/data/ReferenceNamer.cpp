/*
 * Keeps the current namer per thread; scopes nest, each restoring on exit the one it replaced.
 */
#include "engine/data/ReferenceNamer.h"

namespace eng {
namespace {
thread_local ReferenceNamer* t_namer = nullptr;
}

ReferenceNamer* ReferenceNamer::Current() { return t_namer; }

ReferenceNamer::Scope::Scope(ReferenceNamer& namer) : saved_(t_namer) { t_namer = &namer; }

ReferenceNamer::Scope::~Scope() { t_namer = saved_; }

}  // namespace eng
