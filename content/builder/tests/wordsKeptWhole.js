// Words of several parts that no line may break apart: the texts write a no-break space (U+00A0) between their parts,
// and the builder's test fails on one of these written with a plain space. Small letters, one space.

/**
 * Vietnamese writes a space between syllables, so a line could break inside any word of more than one: those that the
 * texts use, and the few phrases a reader never sees parted (a number word and what it counts).
 */
export const vietnameseWords = [
    'âm thanh', 'bắt đầu', 'bạch kim', 'bảng xếp hạng', 'bảo mật', 'báu vật', 'bậc thầy', 'bất kỳ', 'bể cá', 'bên dưới',
    'bí nước', 'bỏ cuộc', 'bỏ qua', 'bộ bài', 'bố cục', 'buồn ngủ', 'cách chơi', 'cài đặt', 'cảnh báo', 'cao nhất',
    'cao thủ', 'cây vàng', 'chào mừng', 'chấm điểm', 'chế độ', 'chìa khóa', 'chiến lược gia', 'chiến thắng',
    'chiến thuật gia', 'chính sách', 'cho biết', 'cho phép', 'chơi bù', 'chơi lại', 'chủ đề', 'chúc mừng',
    'chuỗi thắng', 'chuyên gia', 'cỡ chữ', 'có thể', 'coi chừng', 'cột trống', 'cửa hàng', 'dẫn đầu', 'di chuyển',
    'dịch vụ', 'đại sư', 'đặc biệt', 'đám mây', 'đam mê', 'đàn cá', 'đăng nhập', 'đăng xuất', 'đánh giá', 'đặt lại',
    'đầu tiên', 'điểm hạng', 'điện thoại', 'điều khoản', 'độ phân giải', 'đối thủ', 'đồng bộ', 'đũa phép', 'ghép hình',
    'ghi điểm', 'giải đấu', 'giảm dần', 'giáng sinh', 'giữ lại', 'gợi ý', 'hẹn gặp', 'hiện tại', 'hiệu ứng', 'hình nền',
    'hỗ trợ', 'hoàn tác', 'hoàn tất', 'hoàn toàn', 'hoạt cảnh', 'học việc', 'hôm nay', 'hữu ích', 'huyền thoại',
    'kết nối', 'kết thúc', 'khách quen', 'khám phá', 'khôi phục', 'không thể', 'khu vườn', 'kiểm tra', 'kim cương',
    'kỷ niệm', 'lá bài', 'lá phong', 'làm đầy', 'lão luyện', 'lên cấp', 'lễ tạ ơn', 'lễ tình nhân', 'lưng bài',
    'lượt quay', 'màn chơi', 'mảnh ghép', 'mặt bài', 'may mắn', 'mẹo nhỏ', 'miễn phí', 'mở khóa', 'mô tả', 'mùa giải', 'mùa sau',
    'mùa xuân', 'năng lượng', 'ngày hè', 'ngôi sao', 'ngôn ngữ', 'người chơi', 'nhanh nhất', 'nhận thưởng', 'nhập môn',
    'nhiệm vụ', 'nước đi', 'phần thưởng', 'phép thuật', 'phòng cúp', 'quà tặng', 'quảng cáo', 'quyền riêng tư',
    'sẵn sàng', 'số một', 'sự kiện', 'tài khoản', 'tạm dừng', 'tạm được', 'tân binh', 'tay phải', 'tay trái',
    'thăng hạng', 'thành công', 'thành quả', 'thay thế', 'theo dõi', 'thiết bị', 'thời gian', 'thống kê', 'thong thả',
    'thu bài', 'thử thách', 'thua cuộc', 'thuận tay', 'tỉ lệ', 'tiến trình', 'tiếng việt', 'tiếp tục', 'toàn bộ',
    'tốc độ', 'tối đa', 'tổng số', 'trang chủ', 'trên cùng', 'trò chơi', 'trở thành', 'trung bình', 'tự động',
    'tùy chọn', 'tuyệt vời', 'ục ục', 'ván bài', 'vấn đề', 'ván mới', 'ván thắng', 'vật phẩm', 'vĩnh viễn', 'vô địch',
    'vòng quay', 'vươn lên', 'vương miện', 'vượt qua', 'xen kẽ', 'xin chào', 'ý tưởng',
    'lấy ra', 'quân k', 'quân át',
    // Names of the game's own, and a number word with what it counts.
    'bản đám mây', 'lễ kỷ niệm', 'thử thách hằng ngày', 'nhiệm vụ ngày', 'vé mùa giải', 'vòng quay thưởng',
    'một lá', 'ba lá', 'bốn ô', 'một ván', 'một lượt quay', 'một ngôi sao', 'năm phút', 'năm đũa phép', 'ba chế độ',
];

/** Korean compounds of nouns that a reader takes as one name ("퍼즐 조각"); the particles follow them unspaced. */
export const koreanCompounds = [
    '퍼즐 조각', '진행 상황', '클라우드 데이터', '클라우드 저장', '황금 나무', '일일 도전', '리그 포인트', '인터넷 연결', '카드 게임',
];
