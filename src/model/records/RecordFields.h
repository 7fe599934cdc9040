#pragma once

// The fields of the record views (myTextView, TransformView, LineView): plain
// stored values, each with a getter and a setter of the same name, declared
// once per record in an X-macro table of rows
//
//   X(type, getter, Setter, initial)
//
// which these macros turn into accessors and members. Records are plain
// values: copying one copies every field (shared pointers among them stay
// shared).
#include "model/core/BoxModelFields.h"

#define QUIB_RECORD_ACCESSORS(type, getter, Setter, initial) \
    const type &getter() const { return m_##getter; }        \
    void set##Setter(const type &value) { m_##getter = value; }

#define QUIB_RECORD_MEMBER(type, getter, Setter, initial) type m_##getter = initial;

