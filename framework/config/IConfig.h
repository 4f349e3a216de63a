// IConfig: one keyed record of a configuration table (a lottery row, a daily task, the
// global settings). Records are built by ConfigMgr from a table file and owned by it
// for the rest of the run; callers hold const pointers and never free them.
#pragma once
#include <functional>

class IConfig {
 public:
  virtual ~IConfig() = default;
  // The record's integer key, unique within its table.
  virtual int Key() const = 0;
  // Called once per record right after its fields are read, before it is indexed, so a
  // record can derive values from its fields.
  virtual void OnComplete() = 0;
};

// Base of the record types: OnComplete does nothing unless a record needs it.
class AbstractConfig : public IConfig {
 public:
  int Key() const override = 0;
  void OnComplete() override {}
};

// Keeps a record when it returns true. An empty filter keeps every record.
using ConfigFilterDelegate = std::function<bool(const IConfig&)>;
