// HostObject: calls into the native host application by name. The game finds a host
// class by its name, asks its static "getInstance" for the host object, then calls
// instance methods by name with an ordered list of int, bool and string arguments;
// a call returns nothing, an int, a bool or a string. A failed call (no such class or
// method, or the host raised an error) throws HostError, which the caller catches.
//
// Who binds what: a platform registers a HostClassBinding under the class name. On
// desktop that is devhost; on Android a JNI binding. With nothing registered under a
// name, FindClass throws: that is the "not on a phone" path the bridge must survive.
// Everything here runs on the main thread; bindings live until unregistered.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One argument of a host call, as the host's int, boolean and String types.
using HostArg = std::variant<std::int32_t, bool, std::string>;
using HostArgs = std::vector<HostArg>;

// What a call is expected to return: the binding needs it to pick the method's
// signature (on Android the result type is part of it).
enum class HostResultType { Void, Int, Bool, String };

// A call's result: nothing (monostate), or a value of the requested type.
using HostValue = std::variant<std::monostate, std::int32_t, bool, std::string>;

class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host object: one instance, called by method name.
class HostInstance {
 public:
  virtual ~HostInstance() = default;
  // Throws HostError when the method is missing or the host fails. The value's type
  // matches `result` (monostate for Void).
  virtual HostValue Call(const std::string& method, const HostArgs& args, HostResultType result) = 0;
};

// A host class: only its static instance getter is needed.
class HostClassBinding {
 public:
  virtual ~HostClassBinding() = default;
  // Calls the static method (the bridge asks "getInstance") and returns the object.
  // Throws HostError when the method is missing or returns no object.
  virtual std::shared_ptr<HostInstance> CallStaticObject(const std::string& method) = 0;
};

class HostObject {
 public:
  // Registers (or replaces) the binding for a class name; null removes it.
  static void RegisterClass(const std::string& className, std::shared_ptr<HostClassBinding> binding);
  static void UnregisterAll();

  // The binding registered under the name; throws HostError("class not found: NAME").
  static std::shared_ptr<HostClassBinding> FindClass(const std::string& className);

  // Typed readers of a call's value; throw HostError when the type is not the one asked.
  static std::int32_t AsInt(const HostValue& value);
  static bool AsBool(const HostValue& value);
  static std::string AsString(const HostValue& value);
};

// Whether the device has network access. On desktop devhost answers; with no
// provider set the device counts as online.
class Network {
 public:
  using Provider = bool (*)(void* context);
  static void SetReachabilityProvider(Provider provider, void* context);
  static bool IsReachable();
};

}  // namespace Engine
