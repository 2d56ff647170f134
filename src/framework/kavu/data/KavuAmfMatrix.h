#pragma once

#include "platform/bytes/AmfRecord.h"
#include "platform/display/Matrix.h"

#include <memory>
#include <string>

// The runtime's matrix as a record member: a typed object with the six number members a, b, c, d, tx and ty.
// Records that hold a matrix by value include this header.
namespace gw {

template <> struct AmfField<Matrix> {
    static bool read(Matrix& out, const AmfValue& v, AmfReadContext&) {
        const Matrix* m = v.asRecord<Matrix>();
        if (!m) return false;
        out = *m;
        return true;
    }
    static void write(const Matrix& m, AmfWriter& w, int) {
        const RecordClass* cls = ClassAliases::of<Matrix>();
        if (!cls) {
            w.fail("the matrix has no class alias");
            return w.writeNull();
        }
        w.writeRecord(*cls, &m);
    }
    static std::string typeName() { return RuntimeAliases::MATRIX; }
};

inline void registerMatrixRecord(const std::string& alias) {
    AmfMembers<Matrix> m;
    m.field("a", &Matrix::a).field("b", &Matrix::b).field("c", &Matrix::c).field("d", &Matrix::d);
    m.field("tx", &Matrix::tx).field("ty", &Matrix::ty);
    auto factory = [](AmfHeap& heap) -> void* { return heap.make<Matrix>(); };
    ClassAliases::add(
        std::make_unique<RecordClass>(alias, std::type_index(typeid(Matrix)), factory, m.take()));
}

} // namespace gw
