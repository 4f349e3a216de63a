// Lazy process-wide instances for models and controllers whose constructors are
// protected: a private subclass may call them, so no friend declarations are needed.
// The instance is made on first use and never destroyed (it outlives every scene).
#pragma once

namespace Tessera::Detail {

template <class T>
struct Constructible final : T {
  Constructible() = default;
};

}  // namespace Tessera::Detail
