#pragma once

#include "platform/display/Matrix.h"

#include <algorithm>
#include <memory>
#include <vector>

// Records compare by content: two empty slots are equal, an empty slot equals no record.
template <class T>
bool sameRecords(const std::vector<std::shared_ptr<T>>& x, const std::vector<std::shared_ptr<T>>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
        return p == q || (p && q && *p == *q);
    });
}

inline bool sameMatrix(const gw::Matrix& m, const gw::Matrix& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}
