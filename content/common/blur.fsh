// A bell-weighted average of sampleNum x sampleNum texels, spread over blurRadius pixels each way.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

// OpenGL ES 2 wants loops with constant bounds.
const int kMostSamples = 12;

void main()
{
    float count = clamp(floor(sampleNum), 1.0, float(kMostSamples));
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int row = 0; row < kMostSamples; ++row) {
        if (float(row) >= count)
            break;
        for (int column = 0; column < kMostSamples; ++column) {
            if (float(column) >= count)
                break;
            vec2 offset = (vec2(float(column), float(row)) + 0.5) / count * 2.0 - 1.0;
            float weight = exp(-2.0 * dot(offset, offset));
            sum += weight * texture2D(u_texture, v_texCoord + offset * blurRadius / resolution);
            total += weight;
        }
    }
    gl_FragColor = v_color * sum / total;
}
