/*
 * Builds 2D affine matrices, applies them to points, and inverts and multiplies them. The setters
 * and Inverse write through Fill, which fixes the third column at 0, 0, 1, so products of such
 * matrices stay affine too. Because points are row vectors, a.Multiply(b) applies a to a point
 * first and then b.
 */
#include "engine/core/matrix3.h"

#include <cmath>

namespace {
void Fill(Matrix3f* m, float a00, float a01, float a10, float a11, float a20, float a21) {
    m->m00 = a00;
    m->m01 = a01;
    m->m02 = 0.0f;
    m->m10 = a10;
    m->m11 = a11;
    m->m12 = 0.0f;
    m->m20 = a20;
    m->m21 = a21;
    m->m22 = 1.0f;
}
}  // namespace

void Matrix3f::SetIdentity(Matrix3f* m) {
    if (m) Fill(m, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

Matrix3f* Matrix3f::SetRotation(Matrix3f* m, float angle) {
    if (!m) return nullptr;
    const float c = std::cos(angle), s = std::sin(angle);
    // The angle is in radians. A quarter turn has c = 0 and s = 1, so the point (1, 0) lands on
    // (0, 1).
    Fill(m, c, s, -s, c, 0.0f, 0.0f);
    return m;
}

Matrix3f* Matrix3f::SetTranslation(Matrix3f* m, float tx, float ty) {
    if (!m) return nullptr;
    Fill(m, 1.0f, 0.0f, 0.0f, 1.0f, tx, ty);
    return m;
}

Matrix3f* Matrix3f::SetScale(Matrix3f* m, float sx, float sy) {
    if (!m) return nullptr;
    Fill(m, sx, 0.0f, 0.0f, sy, 0.0f, 0.0f);
    return m;
}

int32_t Matrix3f::TransformPoint(Vector2f* out, const Vector2f* point, const Matrix3f* m) {
    if (!out || !point || !m) return kResultFail;
    // Both coordinates are read before out is written, so out and point may be the same vector.
    const float x = point->x, y = point->y;
    const float w = x * m->m02 + y * m->m12 + m->m22;
    if (std::fabs(w) < 0.00001f) return kResultInvalidArg;
    const float px = x * m->m00 + y * m->m10 + m->m20;
    const float py = x * m->m01 + y * m->m11 + m->m21;
    *out = Vector2f(px / w, py / w);
    return kResultOk;
}

Matrix3f* Matrix3f::Inverse(Matrix3f* dst, const Matrix3f* src) {
    if (!dst || !src) return nullptr;
    if (std::fabs(src->m22 - 1.0f) > 0.001f || std::fabs(src->m02) > 0.001f || std::fabs(src->m12) > 0.001f) return dst;
    const float k = 1.0f / (src->m00 * src->m11 - src->m10 * src->m01);
    const float i00 = src->m11 * k, i01 = -src->m01 * k;
    const float i10 = -src->m10 * k, i11 = src->m00 * k;
    // The translation is carried back through the inverted 2 x 2 part and negated: scale 2 with
    // translation (6, 4) gives i00 = i11 = 0.5, i20 = -3 and i21 = -2. src is not read after this
    // pair, so dst may be src.
    const float i20 = -(src->m20 * i00 + src->m21 * i10);
    const float i21 = -(src->m20 * i01 + src->m21 * i11);
    Fill(dst, i00, i01, i10, i11, i20, i21);
    return dst;
}

Matrix3f Matrix3f::Multiply(const Matrix3f& other) const {
    Matrix3f r;
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            r.At(i, j) = At(i, 0) * other.At(0, j) + At(i, 1) * other.At(1, j) + At(i, 2) * other.At(2, j);
    return r;
}

Matrix3f& Matrix3f::MultiplyInPlace(const Matrix3f& other) {
    const Matrix3f copy(*this);
    return *this = copy.Multiply(other);
}
