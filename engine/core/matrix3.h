#pragma once
#include <cstdint>

#include "engine/core/value_types.h"

// Result codes of Matrix3f::TransformPoint, with their Windows values.
inline constexpr int32_t kResultOk = 0;
inline constexpr int32_t kResultFail = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t kResultInvalidArg = static_cast<int32_t>(0x80070057u);

// A 3 x 3 float matrix for 2D affine transforms. Points are row vectors multiplied from the left,
// so the translation lives in the third row: x' = x m00 + y m10 + m20, y' = x m01 + y m11 + m21,
// w = x m02 + y m12 + m22. The default constructor leaves the elements unset.
class Matrix3f {
public:
    float m00, m01, m02;
    float m10, m11, m12;
    float m20, m21, m22;

    Matrix3f() {}
    Matrix3f(const Matrix3f& o) = default;
    Matrix3f& operator=(const Matrix3f& o) = default;
    virtual ~Matrix3f() = default;

    static void SetIdentity(Matrix3f* m);
    static Matrix3f* SetRotation(Matrix3f* m, float angle);
    static Matrix3f* SetTranslation(Matrix3f* m, float tx, float ty);
    static Matrix3f* SetScale(Matrix3f* m, float sx, float sy);
    // out = (x' / w, y' / w); kResultFail for a null pointer, kResultInvalidArg (out untouched)
    // when |w| < 0.00001.
    static int32_t TransformPoint(Vector2f* out, const Vector2f* point, const Matrix3f* m);
    // Inverse of an affine matrix; a matrix that is not affine leaves dst unchanged. Returns dst,
    // null when either pointer is null.
    static Matrix3f* Inverse(Matrix3f* dst, const Matrix3f* src);

    // this x other.
    Matrix3f Multiply(const Matrix3f& other) const;
    Matrix3f& MultiplyInPlace(const Matrix3f& other);

    float At(int32_t row, int32_t col) const { return this->*kCells[row * 3 + col]; }
    float& At(int32_t row, int32_t col) { return this->*kCells[row * 3 + col]; }

private:
    static constexpr float Matrix3f::*kCells[9] = {&Matrix3f::m00, &Matrix3f::m01, &Matrix3f::m02,
                                                   &Matrix3f::m10, &Matrix3f::m11, &Matrix3f::m12,
                                                   &Matrix3f::m20, &Matrix3f::m21, &Matrix3f::m22};
};
